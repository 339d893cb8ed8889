// An avatar code drawn as its emoji in the 30 × 30 avatar box; a code that names no emoji,
// such as the default bot's, leaves the box empty.
import { emojiOfCode } from "../sessions/ModeAvatar";

export function ExportAvatar({ avatar }: { avatar: string | null | undefined }) {
  const emoji = emojiOfCode(avatar);
  if (!emoji) return <div className="no-dark user-avatar" />;
  return (
    <div className="user-avatar" style={{ display: "flex", alignItems: "center", justifyContent: "center" }}>
      {emoji}
    </div>
  );
}
