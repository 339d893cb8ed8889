import type { ExportStep } from "./use-step-index";
import styles from "./exporter.module.css";

export interface ExportStepsProps {
  steps: readonly ExportStep[];
  index: number;
  onStepChange: (index: number) => void;
}

export function ExportSteps({ steps, index, onStepChange }: ExportStepsProps) {
  const progress = ((index + 1) / steps.length) * 100;
  return (
    <div className={styles.steps}>
      <div className={styles["steps-progress"]}>
        <div className={styles["steps-progress-inner"]} style={{ width: `${progress}%` }} />
      </div>
      <div className={styles["steps-inner"]}>
        {steps.map((step, i) => {
          const classes = [
            styles.step,
            i <= index && styles["step-finished"],
            i === index && styles["step-current"],
            "clickable",
          ];
          return (
            <button
              key={step.value}
              type="button"
              className={classes.filter(Boolean).join(" ")}
              aria-current={i === index ? "step" : undefined}
              onClick={() => onStepChange(i)}
            >
              <span className={styles["step-index"]}>{i + 1}</span>
              <span className={styles["step-name"]}>{step.name}</span>
            </button>
          );
        })}
      </div>
    </div>
  );
}
