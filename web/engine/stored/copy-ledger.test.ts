import { describe, expect, it } from "vitest";
import { COPIES_MEMBER, COPY_ENTRY_LIFE_MS, copyLedger, withoutWrites, writesOf } from "./copy-ledger";

const NOW = 1_750_000_000_000;

describe("the record of which copies' writes a document holds", () => {
  it("is read entry by entry, dropping entries in a shape not its own", () => {
    const state = { count: 1, [COPIES_MEMBER]: { a: { seq: 2, at: NOW }, b: { seq: "3", at: NOW }, c: null } };
    expect(writesOf(state)).toEqual({ a: { seq: 2, at: NOW } });
    expect(writesOf({ count: 1 })).toEqual({});
    expect(writesOf({ [COPIES_MEMBER]: [1, 2] })).toEqual({});
    expect(withoutWrites(state)).toEqual({ count: 1 });
  });

  it("numbers this copy's writes and carries every write it has seen, for a day", () => {
    const ledger = copyLedger();
    ledger.know({}, { other: { seq: 4, at: NOW }, old: { seq: 9, at: NOW - COPY_ENTRY_LIFE_MS - 1 } });
    const first = ledger.nextWrites(NOW);
    const self = Object.keys(first).find((copy) => copy !== "other")!;
    expect(first).toEqual({ other: { seq: 4, at: NOW }, [self]: { seq: 1, at: NOW } });
    expect(ledger.nextWrites(NOW + 1)[self]).toEqual({ seq: 2, at: NOW + 1 });
  });

  it("finds the latest known document whose writes the other copy's document holds", () => {
    const ledger = copyLedger();
    const loaded = { n: 0 };
    ledger.know(loaded, { other: { seq: 1, at: NOW } });
    const mine1 = { n: 1 };
    const w1 = ledger.nextWrites(NOW);
    ledger.know(mine1, w1);
    const mine2 = { n: 2 };
    const w2 = ledger.nextWrites(NOW);
    ledger.know(mine2, w2);
    // They had seen this copy's first write, not its second.
    expect(ledger.baseFor({ ...w1, other: { seq: 2, at: NOW } }, NOW)).toBe(mine1);
    expect(ledger.baseFor({ ...w2, other: { seq: 2, at: NOW } }, NOW)).toBe(mine2);
    // They had seen none of this copy's writes.
    expect(ledger.baseFor({ other: { seq: 2, at: NOW } }, NOW)).toBe(loaded);
  });

  it("knows no answer for a document that keeps no record, or passes on one it read", () => {
    const ledger = copyLedger();
    const w1 = ledger.nextWrites(NOW);
    ledger.know({ n: 1 }, w1);
    expect(ledger.baseFor({}, NOW)).toBeNull();
    expect(ledger.baseFor(w1, NOW)).toBeNull();
    // Holding writes this copy never knew of: no known document was seen by them.
    expect(ledger.baseFor({ other: { seq: 1, at: NOW } }, NOW)).toBeNull();
  });
});
