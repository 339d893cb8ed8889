// An avatar code (hex code points joined by "-") drawn as its emoji in the 30 × 30 avatar box;
// a code that names no emoji, such as the default bot's, leaves the box empty.
function emojiOfCode(code: string | null | undefined): string {
  if (!code || !/^[0-9a-f]{1,6}(-[0-9a-f]{1,6})*$/.test(code)) return "";
  try {
    return String.fromCodePoint(...code.split("-").map((part) => Number.parseInt(part, 16)));
  } catch {
    return "";
  }
}

export function ExportAvatar({ avatar }: { avatar: string | null | undefined }) {
  const emoji = emojiOfCode(avatar);
  if (!emoji) return <div className="no-dark user-avatar" />;
  return (
    <div className="user-avatar" style={{ display: "flex", alignItems: "center", justifyContent: "center" }}>
      {emoji}
    </div>
  );
}
