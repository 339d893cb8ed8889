// Case changes and removal of CJK characters.
import { hasCjk } from "../../app/utils/text";

export function toNormalCase(text: string): string {
  // The first non-blank character of the text and after each sentence end or line break.
  return text.toLowerCase().replace(/(^|[.!?\n\r])(\s*)([^\s.!?\n\r]|[.!?])/gu, (_m, end: string, blank: string, ch: string) => end + blank + ch.toUpperCase());
}

export function toLowerCase(text: string): string {
  return text.toLowerCase();
}

export function toUpperCase(text: string): string {
  return text.toUpperCase();
}

export function removeCjk(text: string): string {
  const kept: string[] = [];
  for (const ch of text) if (!hasCjk(ch)) kept.push(ch);
  return kept.join("");
}
