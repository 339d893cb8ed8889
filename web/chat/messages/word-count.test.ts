import { describe, expect, it } from "vitest";
import { wordCountText } from "./word-count";

describe("wordCountText", () => {
  it.each([
    ["a b  c", "4 words"],
    ["", "1 words"],
    ["hello", "1 words"],
    ["line one\nline two", "3 words"],
    ["你好 hello", "8 字"],
    ["𠀀", "2 字"],
  ])("%j counts %j", (content, expected) => {
    expect(wordCountText(content)).toBe(expected);
  });

  it("draws nothing for content that is not text", () => {
    expect(wordCountText(undefined)).toBe("");
    expect(wordCountText({ parts: [] })).toBe("");
  });
});
