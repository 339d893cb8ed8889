import type { SelectHTMLAttributes } from "react";
import { DownArrowIcon } from "./icons";
import styles from "./ui-lib.module.css";

export function Select({ className, children, ...rest }: SelectHTMLAttributes<HTMLSelectElement>) {
  return (
    <div className={[styles["select-with-icon"], className].filter(Boolean).join(" ")}>
      <select className={styles["select-with-icon-select"]} {...rest}>
        {children}
      </select>
      <DownArrowIcon className={styles["select-with-icon-icon"]} />
    </div>
  );
}
