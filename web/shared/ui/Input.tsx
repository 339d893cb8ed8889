import type { TextareaHTMLAttributes } from "react";
import { classes } from "../utils/css";
import styles from "./ui-lib.module.css";

export function Input({ className, ...rest }: TextareaHTMLAttributes<HTMLTextAreaElement>) {
  return <textarea className={classes(styles.input, className)} {...rest} />;
}
