import type { TextareaHTMLAttributes } from "react";
import styles from "./ui-lib.module.css";

export function Input({ className, ...rest }: TextareaHTMLAttributes<HTMLTextAreaElement>) {
  return <textarea className={[styles.input, className].filter(Boolean).join(" ")} {...rest} />;
}
