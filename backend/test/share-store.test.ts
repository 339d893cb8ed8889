// The share store's bounds in-process: posts from elsewhere than the app's pages fill at most their
// part of the store, by count and by bytes, and the app keeps the rest.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { ShareStore, type ShareLimits } from "../src/share/share-store.ts";

const conversation = (text: string) => ({ avatarUrl: null, items: [{ from: "human" as const, value: text }] });

describe("the share store", () => {
  const cases: Array<[string, ShareLimits, string, number]> = [
    // name, limits, the text of each share, how many of them the store holds
    ["by count", { maxShares: 10, byteBudget: 1_000_000, othersShare: 0.5 }, "x", 10],
    ["by bytes", { maxShares: 1000, byteBudget: 1_080, othersShare: 0.5 }, "y".repeat(100), 10],
  ];
  for (const [name, limits, text, room] of cases) {
    it(`keeps the app's part ${name}`, () => {
      const store = new ShareStore(limits);
      for (let i = 0; i < room / 2; i++) assert.ok(store.save(conversation(text), false), `other post ${i}`);
      assert.equal(store.save(conversation(text), false), null, "posts from elsewhere filled more than their part");
      for (let i = room / 2; i < room; i++) assert.ok(store.save(conversation(text), true), `app post ${i}`);
      assert.equal(store.save(conversation(text), true), null, "the store took more than it holds");
    });
  }

  it("gives back what it stored", () => {
    const store = new ShareStore({ maxShares: 10, byteBudget: 1_000, othersShare: 0.5 });
    const id = store.save(conversation("kept"), true);
    assert.ok(id);
    assert.equal(store.find(id)?.items[0].value, "kept");
    assert.equal(store.find("made-up"), undefined);
  });
});
