import { describe, expect, it } from "vitest";
import {
  bool,
  Damage,
  DROP,
  int,
  listOf,
  mapOf,
  nullOr,
  oneOf,
  orDefault,
  recordOf,
  repairMembers,
  text,
  within,
} from "./repair";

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
    expect(listOf(item)([{ id: "a" }, null, { id: 7 }, { id: "c", size: 1.5 }], damage)).toEqual([
      { id: "a" },
      { id: "c" },
    ]);
    expect(damage.rejected).toEqual([null, 7, { id: 7 }, 1.5]);
  });

  it("drops only the map entries that do not fit, keeps the same map when all do, and tells each entry its key", () => {
    const damage = new Damage();
    const keyed = mapOf((value, d, key) => {
      const out = item(value, d) as { id: string } | typeof DROP;
      return out === DROP || out.id === key ? out : d.note(value);
    });
    const sound = { a: { id: "a" }, b: { id: "b", size: 1 } };
    expect(keyed(sound, damage)).toBe(sound);
    const text = '{"a":{"id":"a"},"b":{"id":"x"},"__proto__":{"id":"__proto__"},"c":null,"d":{"id":"d","size":"1"}}';
    const out = keyed(JSON.parse(text), damage) as Record<string, unknown>;
    expect(Object.keys(out)).toEqual(["a", "__proto__", "d"]);
    expect(Object.getPrototypeOf(out)).toBe(Object.prototype);
    expect(out.d).toEqual({ id: "d" });
    expect(damage.rejected).toEqual([{ id: "x" }, null, "1"]);
    expect(keyed([{ id: "a" }], damage)).toBe(DROP);
  });

  it.each<[string, unknown, unknown, unknown[]]>([
    ["a number inside stays", 20, 20, []],
    ["a bound itself stays", 40, 40, []],
    ["a number above is brought down", 1_000_000, 40, [1_000_000]],
    ["a number below is brought up", -5, 12, [-5]],
    ["a fraction is rounded", 14.6, 15, [14.6]],
    ["what is no number is dropped", "14", DROP, ["14"]],
    ["infinity is dropped", Infinity, DROP, [Infinity]],
  ])("bounds a number: %s", (_label, value, expected, rejected) => {
    const damage = new Damage();
    expect(within(12, 40, true)(value, damage)).toBe(expected);
    expect(damage.rejected).toEqual(rejected);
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
