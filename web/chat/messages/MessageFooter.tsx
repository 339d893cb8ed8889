import { useMemo } from "react";
import { Locale } from "../../shared/locales/locale";
import type { Message } from "../../engine/records";
import styles from "../chat.module.css";
import { formatMessageTime } from "./format-time";

export function MessageFooter({ message }: { message: Message }) {
  const { mode, role, time } = message;
  const modeContext = Locale.Chat.IsModeContext;
  const text = useMemo(
    () => [mode, role === "system" ? modeContext : formatMessageTime(time)].filter(Boolean).join(" | "),
    [mode, role, time, modeContext],
  );
  return <div className={styles["message-footer"]}>{text}</div>;
}
