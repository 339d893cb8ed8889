import { describe, expect, it } from "vitest";
import { documentText } from "./document-text";

describe("documentText", () => {
  it.each([
    ["plain members", { a: 1, b: "two", c: true, d: null }],
    ["members JSON leaves out", { a: undefined, f: () => 1, s: Symbol("x"), kept: 0 }],
    ["lists with holes JSON writes as null", { list: [1, undefined, () => 2, { x: [] }] }],
    ["numbers JSON cannot write", { n: Number.NaN, i: Infinity, z: -0, big: 1e21 }],
    [
      "texts that need escaping",
      { t: 'quote " backslash \\ line\nend \u2028 😀', 'key "quoted"': 1, "ключ\n": 2, "": 3, "a-b_c9": 4 },
    ],
    ["a value with its own JSON form", { when: new Date(0), nested: { list: [{ id: "m1" }] } }],
  ])("writes %s exactly as JSON.stringify does", (_label, state) => {
    expect(documentText(state, 3.1)).toBe(JSON.stringify({ state, version: 3.1 }));
  });

  it("reuses a listed record's text while it is the same object, and writes a replaced one afresh", () => {
    const kept = { id: "s1", messages: [{ id: "m1", content: "old" }] };
    const changed = { id: "s2", messages: [{ id: "m2", content: "first" }] };
    const before = { sessions: [kept, changed] };
    expect(documentText(before, 1)).toBe(JSON.stringify({ state: before, version: 1 }));
    const replaced = { ...changed, messages: [{ ...changed.messages[0], content: "second" }] };
    const after = { sessions: [kept, replaced] };
    expect(documentText(after, 1)).toBe(JSON.stringify({ state: after, version: 1 }));
  });

  it("reuses the text of a record held in a map while it is the same object, and writes a replaced one afresh", () => {
    const kept = { id: "a", title: "kept", content: "x" };
    const edited = { id: "b", title: "old", content: "y" };
    const before = { counter: 0, prompts: { a: kept, b: edited } };
    expect(documentText(before, 3)).toBe(JSON.stringify({ state: before, version: 3 }));
    const after = { counter: 0, prompts: { a: kept, b: { ...edited, title: "new" } } };
    expect(documentText(after, 3)).toBe(JSON.stringify({ state: after, version: 3 }));
    // The contract the reuse rests on, shown by breaking it: an entry changed in place keeps the
    // text it had when it was last written.
    kept.title = "changed in place";
    expect(documentText(after, 3)).toContain('"title":"kept"');
  });

  it("writes the state's own members afresh, as stores replace them whole on every change", () => {
    const settings = { AIModelSettings: { max_tokens: 1 }, models: [{ name: "m" }] };
    expect(documentText(settings, 3.9)).toBe(JSON.stringify({ state: settings, version: 3.9 }));
    settings.AIModelSettings.max_tokens = 2;
    expect(documentText(settings, 3.9)).toBe(JSON.stringify({ state: settings, version: 3.9 }));
  });
});
