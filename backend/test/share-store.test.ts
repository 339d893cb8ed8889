// The share store's bounds in-process: each signed-in user fills at most their part of the store,
// posts without a signed-in user at most theirs together, by count and by bytes, and the others
// keep the rest.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { ShareStore, type ShareLimits } from "../src/share/share-store.ts";

const conversation = (text: string) => ({ avatarUrl: null, items: [{ from: "human" as const, value: text }] });

describe("the share store", () => {
  const cases: Array<[string, ShareLimits, string]> = [
    // name, limits (room for 20 shares), the text of each share
    ["by count", { maxShares: 20, byteBudget: 1_000_000, userShare: 0.25, anonymousShare: 0.5 }, "x"],
    ["by bytes", { maxShares: 1000, byteBudget: 20 * 108, userShare: 0.25, anonymousShare: 0.5 }, "y".repeat(100)],
  ];
  for (const [name, limits, text] of cases) {
    it(`keeps each poster to its part ${name}`, () => {
      const store = new ShareStore(limits);
      const fill = (poster: string | null, expected: number) => {
        for (let i = 0; i < expected; i++) assert.ok(store.save(conversation(text), poster), `${poster} share ${i}`);
        assert.equal(store.save(conversation(text), poster), null, `${poster} took more than its part`);
      };
      fill(null, 10);
      fill("ann", 5);
      fill("bob", 5);
      // The store is full now: a third user finds no room.
      assert.equal(store.save(conversation(text), "cy"), null);
    });
  }

  it("says how much room a poster has left", () => {
    const store = new ShareStore({ maxShares: 100, byteBudget: 10_000, userShare: 0.25, anonymousShare: 0.5 });
    assert.deepEqual(store.roomFor("ann"), { shares: 25, bytes: 2_500 });
    store.save(conversation("z".repeat(992)), "ann");
    assert.deepEqual(store.roomFor("ann"), { shares: 24, bytes: 1_500 });
    assert.deepEqual(store.roomFor(null), { shares: 50, bytes: 5_000 });
  });

  it("gives back what it stored", () => {
    const store = new ShareStore({ maxShares: 10, byteBudget: 1_000, userShare: 0.5, anonymousShare: 0.5 });
    const id = store.save(conversation("kept"), "ann");
    assert.ok(id);
    assert.equal(store.find(id)?.items[0].value, "kept");
    assert.equal(store.find("made-up"), undefined);
  });
});
