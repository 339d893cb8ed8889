import { describe, expect, it, vi } from "vitest";
import { shortenTitle, titleSourceMessages, TITLE_FRESHNESS_MS } from "./title-rules";

describe("shortenTitle", () => {
  it.each([
    ["one two three four five six", "one two three four five..."],
    ["one two three four five", "one two three four five"],
    ["one  two three\tfour five", "one  two three\tfour five"],
    ["  padded  ", "  padded  "],
    ["a b c d e f g", "a b c d e..."],
  ])("%j shows as %j", (topic, shown) => {
    expect(shortenTitle(topic)).toBe(shown);
  });
});

describe("titleSourceMessages", () => {
  const NOW = 1_700_000_000_000;
  const DEFAULT = "New Conversation";
  const long = "x".repeat(200);
  // a stand-in estimate: one token per four characters
  const estimate = (ms: { content: unknown }[]) =>
    ms.reduce((n, m) => n + (typeof m.content === "string" ? m.content.length / 4 : 0), 0);
  const msgs = (...contents: string[]) => contents.map((content) => ({ content }));
  const session = (over: Partial<{ topic: string; messages: { content: unknown }[]; lastUpdate: number }>) => ({
    topic: DEFAULT,
    messages: msgs("hello", long),
    lastUpdate: NOW - 1000,
    ...over,
  });

  it("takes the first four non-blank messages of a fresh, untitled session", () => {
    const s = session({ messages: msgs("q1", "  ", long, "q3", "q4", "q5") });
    expect(titleSourceMessages(s, DEFAULT, estimate, NOW)?.map((m) => m.content)).toEqual(["q1", long, "q3"]);
  });

  it.each([
    ["a titled session", { topic: "Cooking tips" }],
    ["a single message", { messages: msgs(long) }],
    ["too few tokens", { messages: msgs("hi", "there") }],
    ["exactly five minutes old", { lastUpdate: NOW - TITLE_FRESHNESS_MS }],
    ["an old session", { lastUpdate: NOW - 10 * TITLE_FRESHNESS_MS }],
    ["only blank openers", { messages: [...msgs(" ", "", "\n", "\t"), { content: long }] }],
  ])("refuses %s", (_name, over) => {
    expect(titleSourceMessages(session(over), DEFAULT, estimate, NOW)).toBeNull();
  });

  it("does not read the messages of a stale session", () => {
    const spy = vi.fn(estimate);
    expect(titleSourceMessages(session({ lastUpdate: NOW - TITLE_FRESHNESS_MS }), DEFAULT, spy, NOW)).toBeNull();
    expect(spy).not.toHaveBeenCalled();
  });
});
