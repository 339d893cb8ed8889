import { hasCjk } from "../../shared/utils/text";

/** The badge text of a message: characters for CJK text, else pieces between single spaces. */
export function wordCountText(content: unknown): string {
  if (typeof content !== "string") return "";
  if (hasCjk(content)) return `${content.length} 字`;
  // The pieces between single spaces, counted without making them.
  let pieces = 1;
  for (let i = content.indexOf(" "); i >= 0; i = content.indexOf(" ", i + 1)) pieces++;
  return `${pieces} words`;
}
