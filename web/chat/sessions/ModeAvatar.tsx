// The emoji of a mode's avatar code (hex code points joined by "-"); other codes show an empty box.
const BOX = { width: 30, height: 30, display: "flex", alignItems: "center", justifyContent: "center", fontSize: 22 };

export function emojiOfCode(code: string | null | undefined): string {
  if (!code || !/^[0-9a-f]{1,6}(-[0-9a-f]{1,6})*$/.test(code)) return "";
  try {
    return String.fromCodePoint(...code.split("-").map((part) => Number.parseInt(part, 16)));
  } catch {
    return "";
  }
}

export function ModeAvatar({ avatar }: { avatar: string | undefined }) {
  return <div style={BOX}>{emojiOfCode(avatar)}</div>;
}
