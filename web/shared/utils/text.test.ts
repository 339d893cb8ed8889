import { describe, expect, it, vi } from "vitest";
import { clockTime12h, hasCjk, oneLine, shuffle, stripTrailingPunctuation } from "./text";

describe("oneLine", () => {
  it.each([
    ["Trip plan\n", "Trip plan"],
    ["  two\r\nlines\u2028and\ttabs ", "two lines and tabs"],
    ["a\u0000b\u007fc", "a b c"],
    ["\n", ""],
  ])("%j -> %j", (input, output) => expect(oneLine(input)).toBe(output));
});

describe("stripTrailingPunctuation", () => {
  it.each([
    ["你好！？", "你好"],
    ["a.b.", "a.b"],
    ["...", ""],
    ["hello", "hello"],
    ["说“好”。", "说“好"],
    ["ok, 'yes'!?", "ok, 'yes"],
  ])("%s -> %s", (input, output) => expect(stripTrailingPunctuation(input)).toBe(output));
});

describe("hasCjk", () => {
  it.each([
    ["Latin only", "plain text", false],
    ["basic Han", "ab中cd", true],
    ["extension B only", String.fromCodePoint(0x20000), true],
    ["compatibility ideograph", "\uf900", true],
    ["kana is not in the ranges", "ひらがな", false],
    ["empty", "", false],
  ])("%s", (_n, text, expected) => expect(hasCjk(text)).toBe(expected));
});

describe("shuffle", () => {
  it("returns an empty list for the empty text", () => expect(shuffle("")).toEqual([]));

  it("keeps the argument and its members, splitting texts by code point", () => {
    const items = [1, 2, 3, 4];
    const out = shuffle(items);
    expect(items).toEqual([1, 2, 3, 4]);
    expect([...out].sort()).toEqual([1, 2, 3, 4]);
    expect(shuffle("a😀").sort()).toEqual(["a", "😀"]);
  });

  it("swaps position i-1 with a random j below i, from the top down", () => {
    const random = vi.spyOn(Math, "random").mockReturnValue(0);
    // With j always 0: [a,b,c] -> swap(2,0) [c,b,a] -> swap(1,0) [b,c,a] -> swap(0,0).
    expect(shuffle(["a", "b", "c"])).toEqual(["b", "c", "a"]);
    random.mockRestore();
  });
});

describe("clockTime12h", () => {
  it("writes hours and minutes on the 12-hour clock", () => {
    vi.useFakeTimers();
    vi.setSystemTime(new Date(2024, 0, 1, 15, 7));
    expect(clockTime12h()).toMatch(/03.07/);
    vi.useRealTimers();
  });
});
