// Case changes and removal of CJK characters.
import { hasCjk } from "../../app/utils/text";

const SENTENCE_END = new Set([".", "!", "?", "\n", "\r"]);

export function toNormalCase(text: string): string {
  let out = "";
  let capitalNext = true;
  for (const ch of text.toLowerCase()) {
    if (capitalNext && !/\s/.test(ch)) {
      out += ch.toUpperCase();
      capitalNext = false;
    } else {
      out += ch;
    }
    if (SENTENCE_END.has(ch)) capitalNext = true;
  }
  return out;
}

export function toLowerCase(text: string): string {
  return text.toLowerCase();
}

export function toUpperCase(text: string): string {
  return text.toUpperCase();
}

export function removeCjk(text: string): string {
  let out = "";
  for (const ch of text) if (!hasCjk(ch)) out += ch;
  return out;
}
