// Step bar, format choice and picker, then the preview of the chosen format.
import { useState } from "react";
import { Locale } from "../../shared/locales/locale";
import { ListCard, ListItem } from "../../shared/ui/list";
import { Select } from "../../shared/ui/Select";
import { useSessionStore } from "../../engine/session/session-state";
import { ExportSteps } from "./ExportSteps";
import { ImageExportPreview } from "./ImageExportPreview";
import { JsonExportPreview } from "./JsonExportPreview";
import { MarkdownExportPreview } from "./MarkdownExportPreview";
import { MessagePicker } from "./MessagePicker";
import { selectedMessages } from "./listing";
import { useSelectionSet } from "./use-selection-set";
import { useStepIndex } from "./use-step-index";
import styles from "./exporter.module.css";

export type ExportFormat = "text" | "image" | "json";
const FORMATS: ExportFormat[] = ["text", "image", "json"];

const PREVIEWS = { text: MarkdownExportPreview, image: ImageExportPreview, json: JsonExportPreview } as const;

export function ExportPanel() {
  const steps = [
    { name: Locale.Export.Steps.Select, value: "select" },
    { name: Locale.Export.Steps.Preview, value: "preview" },
  ];
  const { currentStepIndex, setCurrentStepIndex, currentStep } = useStepIndex(steps);
  const [format, setFormat] = useState<ExportFormat>("image");
  const { selection, updateSelection } = useSelectionSet();
  const session = useSessionStore((s) => s.sessions[s.activeSessionIndex]);
  const messages = session ? selectedMessages(session.messages, selection) : [];
  const Preview = PREVIEWS[format];

  return (
    <>
      <ExportSteps steps={steps} index={currentStepIndex} onStepChange={setCurrentStepIndex} />
      <div
        className={styles["message-exporter-body"]}
        style={currentStep.value !== "select" ? { display: "none" } : {}}
      >
        <ListCard>
          <ListItem title={Locale.Export.Format.Title} subTitle={Locale.Export.Format.SubTitle}>
            <Select value={format} onChange={(e) => setFormat(e.currentTarget.value as ExportFormat)}>
              {FORMATS.map((f) => (
                <option key={f} value={f}>
                  {f}
                </option>
              ))}
            </Select>
          </ListItem>
        </ListCard>
        <MessagePicker selection={selection} updateSelection={updateSelection} defaultSelectAll />
      </div>
      {currentStep.value === "preview" && (
        <div className={styles["message-exporter-body"]}>
          <Preview messages={messages} topic={session?.topic ?? ""} />
        </div>
      )}
    </>
  );
}
