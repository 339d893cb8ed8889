import { describe, expect, it } from "vitest";
import { documentText } from "./document-text";

describe("documentText", () => {
  it.each([
    ["plain members", { a: 1, b: "two", c: true, d: null }],
    ["members JSON leaves out", { a: undefined, f: () => 1, s: Symbol("x"), kept: 0 }],
    ["lists with holes JSON writes as null", { list: [1, undefined, () => 2, { x: [] }] }],
    ["numbers JSON cannot write", { n: Number.NaN, i: Infinity, z: -0, big: 1e21 }],
    ["texts that need escaping", { t: 'quote " backslash \\ line\nend \u2028 😀', "key \"quoted\"": 1 }],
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
});
