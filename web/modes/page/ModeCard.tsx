import { memo } from "react";
import { Locale } from "../../shared/locales/locale";
import { LanguageNames, type LanguageCode } from "../../shared/locales/language";
import { IconButton } from "../../shared/ui/IconButton";
import { AddIcon, DeleteIcon, EditIcon, EyeIcon } from "../../shared/ui/icons";
import type { Mode } from "../../engine/records";
import { displayName } from "../../engine/session/session-lifecycle";
import { Avatar } from "../../settings/emoji/Avatar";
import styles from "./mode.module.css";

export interface ModeCardProps {
  mode: Mode;
  /** False for cards that appear while the list scrolls: they show at once. */
  animate?: boolean;
  onChat: (mode: Mode) => void;
  onOpen: (id: string) => void;
  onDelete: (id: string) => void;
}

function languageName(lang: string | undefined): string {
  return lang && Object.hasOwn(LanguageNames, lang) ? LanguageNames[lang as LanguageCode] : "";
}

export const ModeCard = memo(function ModeCard({ mode, animate = true, onChat, onOpen, onDelete }: ModeCardProps) {
  const info = [
    Locale.Mode.Item.Info(mode.context?.length ?? 0),
    languageName(mode.lang),
    mode.AIModelSettings?.model ?? "",
  ].join(" / ");
  return (
    <div
      className={styles["mode-item"]}
      data-testid="mode-item"
      data-row-key={mode.id}
      style={animate ? undefined : { animation: "none" }}
    >
      <div className={styles["mode-header"]}>
        <div className={styles["mode-icon"]}>
          <Avatar avatar={mode.avatar} />
        </div>
        <div className={styles["mode-title"]}>
          <div className={`${styles["mode-name"]} one-line`}>{displayName(mode)}</div>
          <div className={`${styles["mode-info"]} one-line`}>{info}</div>
        </div>
      </div>
      <div className={styles["mode-actions"]}>
        <IconButton icon={<AddIcon />} text={Locale.Mode.Item.Chat} onClick={() => onChat(mode)} />
        {mode.builtin ? (
          <IconButton icon={<EyeIcon />} text={Locale.Mode.Item.View} onClick={() => onOpen(mode.id)} />
        ) : (
          <IconButton icon={<EditIcon />} text={Locale.Mode.Item.Edit} onClick={() => onOpen(mode.id)} />
        )}
        {!mode.builtin && (
          <IconButton icon={<DeleteIcon />} text={Locale.Mode.Item.Delete} onClick={() => onDelete(mode.id)} />
        )}
      </div>
    </div>
  );
});
