// "Break into bullet points": one "- " line per piece of the text.
import { multiLine } from "./line-tools";

const SEPARATORS = [";", "；", ".", "。", ",", "，", "(", ")", ":", " "];

function isSymbol(cp: number): boolean {
  return (
    cp === 0xa9 ||
    cp === 0xae ||
    (cp >= 0x2000 && cp <= 0x3300 && cp !== 0x2192) ||
    cp === 0xfe0f ||
    cp === 0x200d ||
    cp > 0xffff
  );
}

/** Starts a new piece at every run of symbols (emoji and the like); the first piece may be empty. */
export function splitAtSymbols(text: string): string[] {
  const pieces: string[] = [];
  let current: string[] = [];
  let afterSymbol = false;
  for (const ch of text) {
    const symbol = isSymbol(ch.codePointAt(0) ?? 0);
    if (symbol && !afterSymbol) {
      pieces.push(current.join(""));
      current = [];
    }
    current.push(ch);
    afterSymbol = symbol;
  }
  pieces.push(current.join(""));
  return pieces;
}

const PUNCTUATION_ONLY = /^[,;:.，；：。✓]*$/;
// A two-level number ("1.2. "): digits, an optional "." or "、", optional spaces, digits, ".". The
// three ways it can be written are apart, so a long run of digits is not split at every place.
const TWO_LEVEL_NUMBER = /^(?:\d+[.、] *\d+|\d+ +\d+|\d{2,})\. */;
const TRAILING_PUNCTUATION = new Set(",;:.，；：。");

/** The text without its trailing run of punctuation, found from the end. */
function trimTrailingPunctuation(text: string): string {
  let end = text.length;
  while (end > 0 && TRAILING_PUNCTUATION.has(text[end - 1])) end--;
  return text.slice(0, end);
}

export function toBullet(piece: string): string {
  if (piece.length < 3 && PUNCTUATION_ONLY.test(piece)) return "";
  const rest = trimTrailingPunctuation(
    piece
      .trim()
      .replace(/^- /, "")
      .replace(TWO_LEVEL_NUMBER, "")
      .replace(/^\d+[.、]?\s*/, "")
      .replace(/^and /, ""),
  );
  if (!rest) return "";
  const first = String.fromCodePoint(rest.codePointAt(0) ?? 0);
  return "- " + first.toUpperCase() + rest.slice(first.length);
}

function pieces(text: string): string[] {
  if (/[\r\n]/.test(text)) return multiLine(text).split(/\r\n|\r|\n/);
  const separator = SEPARATORS.find((s) => text.includes(s));
  return separator ? text.split(separator) : splitAtSymbols(text);
}

export function breakIntoBulletPoints(text: string): string {
  return pieces(text.trim()).map(toBullet).join("\n");
}
