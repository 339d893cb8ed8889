import { describe, expect, it } from "vitest";
import { MAX_NAME_LENGTH, MAX_SEED_LENGTH } from "./mode-checks";
import { MAX_IMPORT_LENGTH, readModesFile } from "./mode-import";

const ID = /^[A-Za-z0-9_-]{21}$/;

function modesOf(text: string) {
  const reading = readModesFile(text);
  if (!reading.ok) throw new Error(`refused: ${reading.reason}`);
  return reading;
}

describe("reading a modes file", () => {
  it.each([
    ["one object with a name", { name: "Poet", lang: "en" }, 1, 0],
    ["a list, entries without a name skipped", [{ name: "A" }, { id: "文搜图" }, { name: "" }, { name: "B" }], 2, 2],
    ["a list of non-objects", [1, "x", null, [], { name: "ok" }], 1, 4],
    ["an empty list", [], 0, 0],
    ["one object without a name (a downloaded built-in)", { id: "Writer", avatar: "1f47e", builtin: true }, 0, 1],
    ["a name that is an object", [{ name: { toString: "x" } }, { name: ["a"] }], 0, 2],
  ])("%s", (_label, file, added, skipped) => {
    const reading = modesOf(JSON.stringify(file));
    expect(reading.modes).toHaveLength(added);
    expect(reading.skipped).toBe(skipped);
  });

  it.each([
    ["text that is not JSON", "{ name: Poet", "not-json"],
    ["an empty file", "", "not-json"],
    ["a number", "42", "no-modes"],
    ["a string", '"modes"', "no-modes"],
    ["null", "null", "no-modes"],
    ["a file past the cap", JSON.stringify([{ name: "x".repeat(MAX_IMPORT_LENGTH) }]), "too-large"],
  ])("refuses %s", (_label, text, reason) => {
    expect(readModesFile(text)).toEqual({ ok: false, reason });
  });

  it("keeps every well-formed field and nothing else", () => {
    const [mode] = modesOf(
      JSON.stringify({
        id: "mine",
        name: "Poet",
        avatar: "1f469-200d-1f4bc",
        lang: "cn",
        useGlobalConfig: false,
        builtin: true,
        contributes: { commands: [] },
        extra: 1,
        context: [{ id: "p-0", role: "system", content: "Write verse.", time: "yesterday", isError: true }],
        AIModelSettings: { historyMessageCount: 8, sendMemory: false, model: "m", temperature: 0.5, extra: 2 },
      }),
    ).modes;
    expect(mode).toEqual({
      name: "Poet",
      avatar: "1f469-200d-1f4bc",
      lang: "cn",
      useGlobalConfig: false,
      context: [{ id: expect.stringMatching(ID), role: "system", content: "Write verse." }],
      AIModelSettings: { historyMessageCount: 8, sendMemory: false, model: "m", temperature: 0.5 },
    });
  });

  // Each shape once broke rendering, activation or requests, or made a mode undeletable.
  it.each([
    ["an avatar that is a number", { avatar: 128512 }, "avatar", undefined],
    ["the avatar constructor", { avatar: "constructor" }, "avatar", undefined],
    ["the avatar __proto__", { avatar: "__proto__" }, "avatar", undefined],
    ["an avatar past the code-point range", { avatar: "110000" }, "avatar", undefined],
    ["an upper-case avatar", { avatar: "1F600" }, "avatar", undefined],
    ["the default bot avatar", { avatar: "gpt-bot" }, "avatar", "gpt-bot"],
    ["onActivate as text", { onActivate: "alert(1)" }, "onActivate", undefined],
    ["onNewMessage as text", { onNewMessage: "x" }, "onNewMessage", undefined],
    ["builtin true", { builtin: true }, "builtin", undefined],
    ["a context that is text", { context: "hello" }, "context", undefined],
    ["a context that is an object", { context: { 0: { role: "user", content: "x" } } }, "context", undefined],
    ["a language that is no code", { lang: "klingon" }, "lang", undefined],
    ["a language that is a list", { lang: ["en"] }, "lang", undefined],
    ["settings that are text", { AIModelSettings: "fast" }, "AIModelSettings", undefined],
    ["useGlobalConfig as text", { useGlobalConfig: "yes" }, "useGlobalConfig", undefined],
  ])("drops %s", (_label, fields, key, kept) => {
    const [mode] = modesOf(JSON.stringify({ name: "M", ...fields })).modes;
    expect(mode.name).toBe("M");
    expect((mode as Record<string, unknown>)[key]).toEqual(kept);
  });

  it("keeps only seeds with a known role and text content, each with a fresh, distinct id", () => {
    const [mode] = modesOf(
      JSON.stringify({
        name: "M",
        context: [
          { id: "same", role: "user", content: "one" },
          { id: "same", role: "assistant", content: "two" },
          { role: "tool", content: "bad role" },
          { role: "user", content: { text: "bad content" } },
          { role: "user" },
          "text",
          null,
          { id: "__proto__", role: "system", content: "three", mode: "Reference" },
          { role: "user", content: "x".repeat(MAX_SEED_LENGTH + 1) },
        ],
      }),
    ).modes;
    expect(mode.context?.map((m) => [m.role, m.content])).toEqual([
      ["user", "one"],
      ["assistant", "two"],
      ["system", "three"],
    ]);
    const ids = mode.context!.map((m) => m.id);
    expect(new Set(ids).size).toBe(3);
    for (const id of ids) expect(id).toMatch(ID);
    expect(mode.context![2].mode).toBe("Reference");
  });

  it("bounds a long name by code points, never splitting an emoji", () => {
    const [mode] = modesOf(JSON.stringify({ name: "😀".repeat(MAX_NAME_LENGTH + 50) })).modes;
    expect(Array.from(mode.name!)).toHaveLength(MAX_NAME_LENGTH);
    expect(mode.name!.endsWith("😀")).toBe(true);
  });

  it.each([
    ["max_tokens above the cap", { max_tokens: 250000 }, { max_tokens: 100000 }],
    ["a negative max_tokens", { max_tokens: -5 }, { max_tokens: 0 }],
    ["temperature out of range", { temperature: -0.5, top_p: 1.5 }, { temperature: 0, top_p: 1 }],
    [
      "penalties out of range",
      { presence_penalty: -3, frequency_penalty: 9 },
      { presence_penalty: -2, frequency_penalty: 2 },
    ],
    ["a history count past the slider", { historyMessageCount: 1e9 }, { historyMessageCount: 64 }],
    ["a fractional negative history count", { historyMessageCount: -2.4 }, { historyMessageCount: 0 }],
    ["numbers given as text", { max_tokens: "900", temperature: "hot", historyMessageCount: "4" }, {}],
    ["null members", { max_tokens: null, compressMessageLengthThreshold: null, sendMemory: null }, {}],
    ["a memory switch as text", { sendMemory: "true" }, {}],
    ["a model that is not text", { model: 4 }, {}],
  ])("model settings: %s", (_label, settings, expected) => {
    const [mode] = modesOf(JSON.stringify({ name: "M", AIModelSettings: settings })).modes;
    expect(mode.AIModelSettings).toEqual(expected);
  });

  it("reads an own __proto__ member as data, leaving every object's prototype alone", () => {
    const reading = modesOf('[{"name": "M", "__proto__": {"builtin": true, "onActivate": "x"}}]');
    expect(reading.modes[0]).toEqual({ name: "M" });
    expect(Object.getPrototypeOf(reading.modes[0])).toBe(Object.prototype);
    expect(({} as Record<string, unknown>).builtin).toBeUndefined();
  });
});
