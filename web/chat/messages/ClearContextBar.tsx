import { Locale } from "../../shared/locales/locale";
import styles from "../chat.module.css";

export function ClearContextBar() {
  return (
    <div className={styles["clear-context"]}>
      <div className={styles["clear-context-tips"]}>{Locale.Context.Clear}</div>
    </div>
  );
}
