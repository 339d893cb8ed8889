import type { CSSProperties, MouseEventHandler, ReactNode } from "react";
import { classes } from "../utils/css";
import styles from "./button.module.css";

export interface IconButtonProps {
  bordered?: boolean;
  shadow?: boolean;
  className?: string;
  type?: "primary" | "danger";
  icon?: ReactNode;
  text?: ReactNode;
  onClick?: MouseEventHandler<HTMLButtonElement>;
  title?: string;
  disabled?: boolean;
  tabIndex?: number;
  autoFocus?: boolean;
  style?: CSSProperties;
}

export function IconButton(props: IconButtonProps) {
  return (
    <button
      className={classes(
        styles["icon-button"],
        props.bordered && styles.border,
        props.shadow && styles.shadow,
        props.className,
        "clickable",
        props.type && styles[props.type],
      )}
      onClick={props.onClick}
      title={props.title}
      disabled={props.disabled}
      tabIndex={props.tabIndex}
      autoFocus={props.autoFocus}
      style={props.style}
      role="button"
    >
      {props.icon && (
        <div className={styles["icon-button-icon"] + (props.type === "primary" ? " no-dark" : "")}>{props.icon}</div>
      )}
      {props.text && <div className={styles["icon-button-text"]}>{props.text}</div>}
    </button>
  );
}
