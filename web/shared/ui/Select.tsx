import type { SelectHTMLAttributes } from "react";
import { classes } from "../utils/css";
import { DownArrowIcon } from "./icons";
import styles from "./ui-lib.module.css";

export function Select({ className, children, ...rest }: SelectHTMLAttributes<HTMLSelectElement>) {
  return (
    <div className={classes(styles["select-with-icon"], className)}>
      <select className={styles["select-with-icon-select"]} {...rest}>
        {children}
      </select>
      <DownArrowIcon className={styles["select-with-icon-icon"]} />
    </div>
  );
}
