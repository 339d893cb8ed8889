import { describe, expect, it } from "vitest";
import { sameJson, sameMembers, storedMembers } from "./stored-state";

describe("the members a document holds", () => {
  it("are every member but the runtime-only ones, functions included for the caller to drop", () => {
    const stored = storedMembers(["controllers", "draft"]);
    const act = () => {};
    expect(stored({ sessions: [1], controllers: { a: 1 }, draft: "x", act })).toEqual({ sessions: [1], act });
    expect(storedMembers([])({ a: 1 })).toEqual({ a: 1 });
  });

  it.each([
    ["the very same values", { a: 1, b: "x" }, { b: "x", a: 1 }, true],
    ["an equal copy of a value", { list: [1] }, { list: [1] }, false],
    ["one member more", { a: 1 }, { a: 1, b: undefined }, false],
    ["another member of the same count", { a: undefined }, { b: undefined }, false],
  ])("are the same members for %s: %s", (_label, a, b, same) => {
    expect(sameMembers(a, b)).toBe(same);
  });

  it("write the same JSON text whether or not they are the same object", () => {
    expect(sameJson({ a: [1, 2] }, { a: [1, 2] })).toBe(true);
    expect(sameJson({ a: [1, 2] }, { a: [2, 1] })).toBe(false);
  });
});
