// Case changes and removal of CJK characters.
import { hasCjk } from "../../app/utils/text";

// The first non-blank character of the text, and after each sentence end or line break.
const SENTENCE_START = /(^|[.!?\n\r])(\s*)([^\s.!?])/gu;

export function toNormalCase(text: string): string {
  return text
    .toLowerCase()
    .replace(SENTENCE_START, (_m, end: string, blank: string, ch: string) => end + blank + ch.toUpperCase());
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
