// A range slider with its value (or a title) written beside it.
import type { ChangeEventHandler } from "react";
import { classes } from "../../shared/utils/css";
import styles from "./input-range.module.css";

export interface InputRangeProps {
  onChange: ChangeEventHandler<HTMLInputElement>;
  title?: string;
  value?: number | string;
  className?: string;
  min: string;
  max: string;
  step: string;
}

// Where a browser puts a range input that has no value: halfway, or at min when the range is empty.
function browserDefault(min: string, max: string): number {
  const low = Number(min);
  const high = Number(max);
  return high < low ? low : low + (high - low) / 2;
}

export function InputRange({ onChange, title, value, className, min, max, step }: InputRangeProps) {
  // Kept controlled even while unset, so the first move does not switch React's input mode.
  const position = value ?? browserDefault(min, max);
  return (
    <div className={classes(styles["input-range"], className)}>
      {title || value}
      <input type="range" title={title} value={position} min={min} max={max} step={step} onChange={onChange} />
    </div>
  );
}
