import { describe, expect, it } from "vitest";
import { bool, Damage, DROP, int, listOf, nullOr, oneOf, orDefault, recordOf, repairMembers, text } from "./repair";

const item = recordOf({ id: text, size: int, color: oneOf(["red", "blue"]), note: orDefault(text, () => "") }, ["id"]);

describe("repairs of stored values", () => {
  it.each<[string, unknown, unknown, unknown[]]>([
    ["a sound record is kept as it is", { id: "a", size: 2 }, { id: "a", size: 2 }, []],
    ["an unknown member stays", { id: "a", extra: { any: 1 } }, { id: "a", extra: { any: 1 } }, []],
    ["a wrong-typed optional member is left out", { id: "a", size: "2" }, { id: "a" }, ["2"]],
    ["a value outside its set is left out", { id: "a", color: "green" }, { id: "a" }, ["green"]],
    ["a wrong-typed member with a default takes it", { id: "a", note: 5 }, { id: "a", note: "" }, [5]],
    ["a missing required member drops the record", { size: 1 }, DROP, [{ size: 1 }]],
    ["a wrong-typed required member drops the record", { id: 3 }, DROP, [3, { id: 3 }]],
    ["what is no record is dropped", [1], DROP, [[1]]],
  ])("%s", (_label, value, expected, rejected) => {
    const damage = new Damage();
    expect(item(value, damage)).toEqual(expected);
    expect(damage.rejected).toEqual(rejected);
  });

  it("drops only the list items that do not fit, and keeps the same list when all do", () => {
    const damage = new Damage();
    const sound = [{ id: "a" }, { id: "b" }];
    expect(listOf(item)(sound, damage)).toBe(sound);
    expect(listOf(item)([{ id: "a" }, null, { id: 7 }, { id: "c", size: 1.5 }], damage)).toEqual([{ id: "a" }, { id: "c" }]);
    expect(damage.rejected).toEqual([null, 7, { id: 7 }, 1.5]);
  });

  it("takes null where the shape allows it, and nothing else that is wrong", () => {
    const damage = new Damage();
    expect(nullOr(bool)(null, damage)).toBeNull();
    expect(nullOr(bool)("yes", damage)).toBe(DROP);
  });

  it("repairs a state member by member: what does not fit is left out, the rest is kept", () => {
    const shape = { count: int, name: text, flags: listOf(bool) };
    expect(repairMembers({ count: "7", name: "kept", flags: [true, 1, false], other: 1 }, shape)).toEqual({
      state: { name: "kept", flags: [true, false], other: 1 },
      rejected: ["7", 1],
    });
    expect(repairMembers({ count: 1 }, shape).rejected).toEqual([]);
  });
});
