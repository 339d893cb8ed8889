import { describe, expect, it } from "vitest";
import { mergeOtherCopy } from "./copy-merge";
import { reconcileMembers } from "./reconcile-members";
import { storedMembers } from "./stored-state";

const stored = storedMembers(["running"]);
const theirs = (state: Record<string, unknown>) => ({ state, writes: {} });

describe("member by member", () => {
  it.each([
    ["takes their change of a member this copy left alone", { a: 1 }, { a: 1 }, { a: 2 }, { a: 2 }, false],
    ["keeps this copy's change, which their document lacks", { a: 1 }, { a: 3 }, { a: 1 }, { a: 3 }, true],
    ["takes nothing new when both made the same change", { a: 1 }, { a: 2 }, { a: 2 }, { a: 2 }, false],
    ["ignores members this copy does not hold", { a: 1 }, { a: 1 }, { a: 1, b: 5 }, { a: 1 }, false],
  ])("%s", (_label, base, ours, other, state, differs) => {
    expect(reconcileMembers(base, ours, other)).toEqual({ state, differs });
  });
});

describe("taking in another copy's document", () => {
  it("says what the stored document then holds, without this copy's runtime-only members", () => {
    const current = { a: 1, b: "mine", running: { x: 1 }, act: () => {} };
    const merged = mergeOtherCopy(theirs({ a: 2, b: "mine" }), current, { a: 1, b: "mine" }, reconcileMembers, stored);
    expect(merged.state).toMatchObject({ a: 2, b: "mine" });
    expect(merged.differs).toBe(false);
    expect(merged.holds).toEqual({ a: 2, b: "mine", act: current.act });
  });

  it("holds nothing of theirs alone when this copy's change is to be written back", () => {
    const merged = mergeOtherCopy(
      theirs({ a: 1, b: "theirs" }),
      { a: 5, b: "mine" },
      { a: 1, b: "mine" },
      reconcileMembers,
      stored,
    );
    expect(merged).toEqual({ state: { a: 5, b: "theirs" }, differs: true, holds: null });
  });

  it("merges with the store's own rule when it has one", () => {
    const lastWins = () => ({ state: { a: "rule" }, differs: false });
    expect(mergeOtherCopy(theirs({ a: 2 }), { a: 1 }, {}, lastWins, stored).holds).toEqual({ a: "rule" });
  });
});
