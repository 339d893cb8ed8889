import { hasCjk } from "../../shared/utils/text";

/** The badge text of a message: characters for CJK text, else pieces between single spaces. */
export function wordCountText(content: unknown): string {
  if (typeof content !== "string") return "";
  if (hasCjk(content)) return `${content.length} 字`;
  return `${content.split(" ").length} words`;
}
