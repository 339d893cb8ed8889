import { describe, expect, it } from "vitest";
import { shuffleLetters } from "./word-tools";

const sorted = (s: string) => Array.from(s).sort().join("");

describe("shuffleLetters", () => {
  it("keeps separators and short words in place and each word's letters", () => {
    const text = "a to shuffled，中文字符。 words.\nok";
    const out = shuffleLetters(text);
    const split = (s: string) => s.split(/([ ,.，。\r\n])/);
    const before = split(text);
    const after = split(out);
    expect(after).toHaveLength(before.length);
    before.forEach((part, i) => {
      if (i % 2 === 1 || Array.from(part).length <= 2) expect(after[i]).toBe(part);
      else expect(sorted(after[i])).toBe(sorted(part));
    });
  });

  it("shuffles emoji by code point, never splitting a pair", () => {
    const out = shuffleLetters("🍎🍌🍇🍉");
    expect(sorted(out)).toBe(sorted("🍎🍌🍇🍉"));
    expect(out).not.toMatch(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])/);
  });
});
