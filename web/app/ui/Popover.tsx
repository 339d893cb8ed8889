import type { ReactNode } from "react";
import styles from "./ui-lib.module.css";

export interface PopoverProps {
  children?: ReactNode;
  content?: ReactNode;
  open?: boolean;
  onClose?: () => void;
}

export function Popover(props: PopoverProps) {
  return (
    <div className={styles.popover}>
      {props.children}
      {props.open && (
        <div className={styles["popover-content"]}>
          <div className={styles["popover-mode"]} onClick={props.onClose}></div>
          {props.content}
        </div>
      )}
    </div>
  );
}
