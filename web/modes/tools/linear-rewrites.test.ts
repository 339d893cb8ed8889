// The tools that once used a pattern which rescanned long runs now do the same work in one pass;
// each must still answer what the pattern answered, shown here on many short texts.
import { describe, expect, it } from "vitest";
import { toBullet } from "./bullet-points";
import { toNormalCase } from "./case-tools";
import { removeMentions } from "./chat-logs";

/** A fixed sequence of pseudo-random texts made of the given pieces. */
function texts(pieces: string[], count = 20_000, maxLength = 12): string[] {
  let seed = 2024;
  const next = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
  return Array.from({ length: count }, () =>
    Array.from({ length: 1 + Math.floor(next() * maxLength) }, () => pieces[Math.floor(next() * pieces.length)]).join(
      "",
    ),
  );
}

function patternNormalCase(text: string): string {
  return text
    .toLowerCase()
    .replace(
      /(^|[.!?\n\r])(\s*)([^\s.!?])/gu,
      (_m, end: string, blank: string, ch: string) => end + blank + ch.toUpperCase(),
    );
}

function patternBullet(piece: string): string {
  if (piece.length < 3 && /^[,;:.，；：。✓]*$/.test(piece)) return "";
  const rest = piece
    .trim()
    .replace(/^- /, "")
    .replace(/^\d+[.、]? *\d+\. */, "")
    .replace(/^\d+[.、]?\s*/, "")
    .replace(/^and /, "")
    .replace(/[,;:.，；：。]+$/, "");
  if (!rest) return "";
  const first = String.fromCodePoint(rest.codePointAt(0) ?? 0);
  return "- " + first.toUpperCase() + rest.slice(first.length);
}

describe("one-pass forms of the tools' patterns", () => {
  it("To normal case", () => {
    for (const text of texts(["a", "É", "ß", ".", "!", "?", " ", "\n", "\r", "\t", "x", "😀", "\u00a0"])) {
      expect([text, toNormalCase(text)]).toEqual([text, patternNormalCase(text)]);
    }
  });

  it("a bullet's numbers and trailing punctuation", () => {
    for (const text of texts(["1", "2", ".", "、", " ", "- ", "and ", "x", ",", "；", "。", "✓"])) {
      expect([text, toBullet(text)]).toEqual([text, patternBullet(text)]);
    }
  });

  it("mentions in chat logs", () => {
    for (const text of texts(["@", "@@", "a", " ", "\n", "b"])) {
      expect([text, removeMentions(text)]).toEqual([text, text.replace(/@[^ \n]*[ \n]/g, "")]);
    }
  });
});
