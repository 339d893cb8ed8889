import { describe, expect, it } from "vitest";
import {
  deepClone,
  estimateMessagesTokens,
  estimateTokens,
  getDefaultTopic,
  modelSettingsValidator,
  newMessage,
} from "./records";

describe("estimateTokens", () => {
  it.each([
    ["abc", 0.75],
    ["HelloWorld, !", 4.0],
    ["你好", 3.0],
    ["😀", 3.0],
    ["", 0],
    ["[`]", 0.75],
    ["{0 }", 2.0],
  ])("%j counts %d", (text, tokens) => {
    expect(estimateTokens(text)).toBe(tokens);
  });

  it("sums only messages whose content is text", () => {
    const messages = [{ content: "abcd" }, { content: undefined }, { content: 42 }, { content: "ab" }];
    expect(estimateMessagesTokens(messages)).toBe(1.5);
  });
});

describe("modelSettingsValidator", () => {
  it.each([
    ["max_tokens", Number.NaN, 2000],
    ["max_tokens", 250_000, 100_000],
    ["max_tokens", -1, 0],
    ["max_tokens", 12.7, 13],
    ["max_tokens", 99_999.6, 100_000],
    ["compressMessageLengthThreshold", 12.7, 13],
    ["compressMessageLengthThreshold", -5, -5],
    ["compressMessageLengthThreshold", Number.NaN, Number.NaN],
    ["temperature", -0.5, 0],
    ["temperature", Number.NaN, 1],
    ["top_p", 1.5, 1],
    ["presence_penalty", -3, -2],
    ["frequency_penalty", 3, 2],
    ["frequency_penalty", 0.5, 0.5],
  ] as const)("%s of %d gives %d", (member, value, expected) => {
    expect(modelSettingsValidator[member](value)).toBe(expected);
  });

  it("stores the model name unchanged", () => {
    expect(modelSettingsValidator.model(" my model ")).toBe(" my model ");
  });
});

describe("message constructors", () => {
  it("lays overrides over a fresh message, keeping a given id", () => {
    const m = newMessage({ role: "assistant", id: "seed-1" });
    expect(m).toMatchObject({ id: "seed-1", role: "assistant", content: "" });
    expect(m.time).not.toBe("");
  });

  it("makes 21-character URL-safe ids", () => {
    const ids = new Set(Array.from({ length: 50 }, () => newMessage().id));
    expect(ids.size).toBe(50);
    for (const id of ids) expect(id).toMatch(/^[A-Za-z0-9_-]{21}$/);
  });

  it("defaults to a user message and the English default topic", () => {
    expect(newMessage().role).toBe("user");
    expect(getDefaultTopic()).toBe("New Conversation");
  });

  it("deepClone drops functions and undefined members", () => {
    const copy = deepClone({ a: 1, f: () => 1, u: undefined, nested: { b: [1, 2] } });
    expect(copy).toEqual({ a: 1, nested: { b: [1, 2] } });
    expect("f" in copy).toBe(false);
  });
});
