// Case changes and removal of CJK characters.
import { hasCjk } from "../../shared/utils/text";

const SENTENCE_END = new Set([".", "!", "?", "\n", "\r"]);
const BLANK = /\s/u;

/**
 * Lower case, then the first non-blank character of the text and the first one after each
 * sentence end or line break in upper case. One pass: a pattern that looked past the blanks from
 * every line break would read a long run of them once for each.
 */
export function toNormalCase(text: string): string {
  const lower = text.toLowerCase();
  const parts: string[] = [];
  let copied = 0;
  let atStart = true;
  for (let i = 0; i < lower.length;) {
    const ch = String.fromCodePoint(lower.codePointAt(i) ?? 0);
    if (SENTENCE_END.has(ch)) atStart = true;
    else if (atStart && !BLANK.test(ch)) {
      parts.push(lower.slice(copied, i), ch.toUpperCase());
      copied = i + ch.length;
      atStart = false;
    }
    i += ch.length;
  }
  parts.push(lower.slice(copied));
  return parts.join("");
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
