import { afterEach, describe, expect, it, vi } from "vitest";
import { makePersistedStore, type PersistedStoreOptions } from "./persist";

interface Counter {
  count: number;
  nested: { a?: number; b?: number };
  runtime: Record<string, number>;
}

let seq = 0;
function makeCounter(opts: Partial<PersistedStoreOptions<Counter>> = {}) {
  const name = `test-store-${++seq}`;
  const create = () =>
    makePersistedStore<Counter, { increment: () => void }>(
      { count: 0, nested: { a: 1, b: 2 }, runtime: {} },
      (set, get) => ({ increment: () => set({ count: get().count + 1 }) }),
      { name, version: 2, runtimeOnly: ["runtime"], ...opts },
    );
  return { name, create };
}

const doc = (name: string) => JSON.parse(localStorage.getItem(name) ?? "null") as unknown;

afterEach(() => vi.restoreAllMocks());

describe("makePersistedStore", () => {
  it("writes the whole document on each change, without functions or runtime-only members", () => {
    const { name, create } = makeCounter();
    const store = create();
    expect(localStorage.getItem(name)).toBeNull();
    store.setState({ runtime: { x: 1 } });
    store.getState().increment();
    expect(doc(name)).toEqual({
      state: { count: 1, nested: { a: 1, b: 2 }, lastUpdateTime: 0 },
      version: 2,
    });
    expect(Object.keys(doc(name) as object)).toEqual(["state", "version"]);
  });

  it("writes nothing when only runtime-only members change, and writes when a persisted one does", () => {
    const { name, create } = makeCounter();
    const store = create();
    store.getState().increment();
    const setItem = vi.spyOn(Storage.prototype, "setItem");
    store.setState({ runtime: { x: 1 } });
    store.setState({ runtime: {} });
    expect(setItem).not.toHaveBeenCalled();
    store.setState({ nested: { a: 1, b: 2 } });
    expect(setItem).toHaveBeenCalledTimes(1);
    expect(doc(name)).toEqual({ state: { count: 1, nested: { a: 1, b: 2 }, lastUpdateTime: 0 }, version: 2 });
  });

  it("hydrates synchronously, merging stored members whole over the initial state", () => {
    const { name, create } = makeCounter();
    localStorage.setItem(
      name,
      JSON.stringify({ state: { count: 5, nested: { a: 9 }, runtime: { y: 2 } }, version: 2 }),
    );
    const store = create();
    expect(store.getState().count).toBe(5);
    expect(store.getState().nested).toEqual({ a: 9 });
    expect(store.getState().runtime).toEqual({});
    store.getState().increment();
    expect(store.getState().count).toBe(6);
  });

  it.each([
    ["text that does not parse", "{not json"],
    ["a document that is not an object", "42"],
    ["a state that is not an object", JSON.stringify({ state: "oops", version: 2 })],
    ["another version without a migration", JSON.stringify({ state: { count: 7 }, version: 1 })],
  ])("keeps the initial state for %s and overwrites it only at the next write", (_label, text) => {
    const { name, create } = makeCounter();
    localStorage.setItem(name, text);
    const store = create();
    expect(store.getState().count).toBe(0);
    expect(localStorage.getItem(name)).toBe(text);
    store.getState().increment();
    expect(doc(name)).toMatchObject({ state: { count: 1 }, version: 2 });
  });

  it("ignores a stored state that fails the store's shape check", () => {
    const { name, create } = makeCounter({ validate: (s) => typeof s.count === "number" });
    localStorage.setItem(name, JSON.stringify({ state: { count: "many" }, version: 2 }));
    expect(create().getState().count).toBe(0);
  });

  it("migrates a document of another version and writes it back at once", () => {
    const migrate = vi.fn((s: unknown) => ({ ...(s as Counter), count: 100 }));
    const { name, create } = makeCounter({ migrate });
    localStorage.setItem(name, JSON.stringify({ state: { count: 3 }, version: 1 }));
    const store = create();
    expect(migrate).toHaveBeenCalledWith({ count: 3 }, 1);
    expect(store.getState().count).toBe(100);
    expect(doc(name)).toMatchObject({ state: { count: 100 }, version: 2 });
  });

  it("survives a failing read and a failing write, logging without values", () => {
    const { create } = makeCounter();
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
      throw new Error("denied");
    });
    const store = create();
    expect(store.getState().count).toBe(0);
    expect(error).toHaveBeenCalledWith("[Storage] Get error:", expect.any(Error));
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new DOMException("full", "QuotaExceededError");
    });
    store.getState().increment();
    expect(store.getState().count).toBe(1);
    expect(error).toHaveBeenCalledWith("[Storage] Save error:", expect.any(DOMException));
    for (const call of error.mock.calls) expect(JSON.stringify(call)).not.toContain("count");
  });

  it("update changes a copy, stamps lastUpdateTime and keeps the operations", () => {
    vi.spyOn(Date, "now").mockReturnValue(1234);
    const { create } = makeCounter();
    const store = create();
    store.getState().update((s) => {
      s.count = 41;
      s.nested.a = 5;
    });
    expect(store.getState()).toMatchObject({ count: 41, nested: { a: 5, b: 2 }, lastUpdateTime: 1234 });
    store.getState().increment();
    expect(store.getState().count).toBe(42);
  });
});

describe("a write that storage refuses", () => {
  const full = () => {
    const setItem = Storage.prototype.setItem;
    let refusing = true;
    const spy = vi.spyOn(Storage.prototype, "setItem").mockImplementation(function (
      this: Storage,
      key: string,
      value: string,
    ) {
      if (refusing) throw new DOMException("full", "QuotaExceededError");
      setItem.call(this, key, value);
    });
    return { spy, makeRoom: () => (refusing = false) };
  };

  it("is shown until a retry writes the latest state, and is not attempted again on every change", async () => {
    const { useStorageHealth, retryStorageWrites } = await import("./storage-health");
    vi.spyOn(console, "error").mockImplementation(() => {});
    const { name, create } = makeCounter();
    const store = create();
    store.getState().increment();
    const { spy, makeRoom } = full();
    store.getState().increment();
    expect(useStorageHealth.getState().unsaved).toContain(name);
    const attempts = spy.mock.calls.length;
    for (let i = 0; i < 5; i++) store.getState().increment();
    expect(spy.mock.calls.length).toBe(attempts);
    expect(store.getState().count).toBe(7);
    expect(doc(name)).toMatchObject({ state: { count: 1 } });

    retryStorageWrites();
    expect(useStorageHealth.getState().unsaved).toContain(name);
    makeRoom();
    retryStorageWrites();
    expect(useStorageHealth.getState().unsaved).not.toContain(name);
    expect(doc(name)).toMatchObject({ state: { count: 7 } });
    store.getState().increment();
    expect(doc(name)).toMatchObject({ state: { count: 8 } });
  });
});

describe("a damaged document", () => {
  it("keeps what fits, puts what was dropped aside before anything overwrites it, and once only", async () => {
    const { int, repairMembers } = await import("./repair");
    const { name } = makeCounter();
    const withRepair = () =>
      makePersistedStore<{ count: number; other: number }, object>({ count: 0, other: 0 }, () => ({}), {
        name,
        version: 2,
        repair: (state) => repairMembers(state, { count: int, other: int }),
      });
    const text = JSON.stringify({ state: { count: "three", other: 4 }, version: 2 });
    localStorage.setItem(name, text);
    const store = withRepair();
    expect(store.getState()).toMatchObject({ count: 0, other: 4 });
    expect(localStorage.getItem(name)).toBe(text);
    withRepair();
    const backup = JSON.parse(localStorage.getItem(`${name}-backup`) ?? "[]") as unknown[];
    expect(backup).toEqual([{ reason: "repaired", rejected: ["three"], time: expect.any(String) }]);
    store.setState({ other: 5 });
    expect(doc(name)).toMatchObject({ state: { count: 0, other: 5 } });
  });
});

describe("another copy of the page writing the same document", () => {
  // What another tab would write: its whole document, then the event this page receives.
  const otherCopyWrites = (name: string, state: Record<string, unknown>, announce = true) => {
    const text = JSON.stringify({ state, version: 2 });
    localStorage.setItem(name, text);
    if (announce)
      window.dispatchEvent(new StorageEvent("storage", { key: name, newValue: text, storageArea: localStorage }));
  };

  it("is taken in when it announces its write, without writing it back", () => {
    const { name, create } = makeCounter();
    const store = create();
    store.getState().increment();
    const setItem = vi.spyOn(Storage.prototype, "setItem");
    otherCopyWrites(name, { count: 5, nested: { a: 7 }, lastUpdateTime: 0 });
    expect(setItem).toHaveBeenCalledTimes(1); // the other copy's own write
    expect(store.getState()).toMatchObject({ count: 5, nested: { a: 7 } });
    store.getState().increment();
    expect(doc(name)).toMatchObject({ state: { count: 6, nested: { a: 7 } } });
  });

  it("keeps this copy's change that waits to be written, and writes both", async () => {
    const { coalesceWrites, flushPendingWrites } = await import("./write-pace");
    const { name, create } = makeCounter();
    const store = create();
    store.getState().increment();
    coalesceWrites(() => store.setState({ nested: { a: 1, b: 3 } }));
    otherCopyWrites(name, { count: 9, nested: { a: 1, b: 2 }, lastUpdateTime: 0 });
    expect(store.getState()).toMatchObject({ count: 9, nested: { a: 1, b: 3 } });
    flushPendingWrites();
    expect(doc(name)).toMatchObject({ state: { count: 9, nested: { a: 1, b: 3 } } });
  });

  it("is taken in before this copy writes, even when its announcement has not come yet", () => {
    const { name, create } = makeCounter();
    const store = create();
    store.getState().increment();
    otherCopyWrites(name, { count: 1, nested: { a: 4, b: 2 }, lastUpdateTime: 0 }, false);
    store.getState().increment();
    expect(doc(name)).toMatchObject({ state: { count: 2, nested: { a: 4, b: 2 } } });
  });

  // Their document holds this copy's write before the latest: they wrote before they saw that one.
  it("is merged against what its writer had seen, so this copy's latest write is not undone", () => {
    const { name, create } = makeCounter({ ledger: true });
    const store = create();
    store.setState({ nested: { a: 2, b: 2 } });
    const first = doc(name) as { state: { copies: Record<string, { seq: number; at: number }> } };
    expect(Object.values(first.state.copies)).toEqual([{ seq: 1, at: expect.any(Number) }]);
    expect(store.getState()).not.toHaveProperty("copies");
    store.setState({ nested: { a: 3, b: 2 } });
    const copies = { ...first.state.copies, other: { seq: 1, at: Date.now() } };
    otherCopyWrites(name, { count: 1, nested: { a: 2, b: 2 }, lastUpdateTime: 0, copies });
    expect(store.getState()).toMatchObject({ count: 1, nested: { a: 3, b: 2 } });
    expect(doc(name)).toMatchObject({ state: { count: 1, nested: { a: 3, b: 2 } } });
    // It holds their write too, and the next of this copy's.
    expect(
      Object.values((doc(name) as typeof first).state.copies)
        .map((entry) => entry.seq)
        .sort(),
    ).toEqual([1, 3]);
  });

  it("written by a copy that keeps no record of its writes, is merged against this copy's latest", () => {
    const { name, create } = makeCounter({ ledger: true });
    const store = create();
    store.setState({ nested: { a: 2, b: 2 } });
    const first = doc(name) as { state: { copies: unknown } };
    store.setState({ nested: { a: 3, b: 2 } });
    // The record it read, passed on as it stood.
    otherCopyWrites(name, { count: 0, nested: { a: 4, b: 2 }, lastUpdateTime: 0, copies: first.state.copies });
    expect(store.getState()).toMatchObject({ nested: { a: 4, b: 2 } });
  });

  // Announcements come after the write, and after whatever was written since: this copy may
  // already have taken that text in, and written its own change over it.
  it.each([false, true])(
    "announced only after this copy took it in and wrote over it, undoes nothing (ledger %s)",
    (ledger) => {
      const { name, create } = makeCounter({ ledger });
      const store = create();
      store.getState().increment();
      const text = JSON.stringify({ state: { count: 1, nested: { a: 4, b: 2 }, lastUpdateTime: 0 }, version: 2 });
      localStorage.setItem(name, text);
      store.getState().increment();
      expect(store.getState()).toMatchObject({ count: 2, nested: { a: 4, b: 2 } });
      const ours = localStorage.getItem(name);
      window.dispatchEvent(new StorageEvent("storage", { key: name, newValue: text, storageArea: localStorage }));
      expect(store.getState()).toMatchObject({ count: 2, nested: { a: 4, b: 2 } });
      expect(localStorage.getItem(name)).toBe(ours);
    },
  );

  it("announced after a later write of another copy, takes in what is stored now", () => {
    const { name, create } = makeCounter();
    const store = create();
    store.getState().increment();
    const older = JSON.stringify({ state: { count: 5, nested: { a: 1 }, lastUpdateTime: 0 }, version: 2 });
    otherCopyWrites(name, { count: 6, nested: { a: 2 }, lastUpdateTime: 0 }, false);
    window.dispatchEvent(new StorageEvent("storage", { key: name, newValue: older, storageArea: localStorage }));
    expect(store.getState()).toMatchObject({ count: 6, nested: { a: 2 } });
  });

  it("is put aside when it cannot be read, and this copy goes on saving", () => {
    const { name, create } = makeCounter();
    const store = create();
    store.getState().increment();
    localStorage.setItem(name, "{written by a broken copy");
    window.dispatchEvent(
      new StorageEvent("storage", { key: name, newValue: "{written by a broken copy", storageArea: localStorage }),
    );
    expect(store.getState().count).toBe(1);
    store.getState().increment();
    expect(doc(name)).toMatchObject({ state: { count: 2 } });
    expect(localStorage.getItem(`${name}-backup`)).toBe("{written by a broken copy");
  });
});

describe("a document too large to copy", () => {
  it("is moved aside whole, needing no more room than it took, and saving goes on", () => {
    const { name, create } = makeCounter();
    // Three million characters of a version this store cannot read, under the test page's quota
    // of five million: a second copy of it would not fit.
    const text = JSON.stringify({ state: { count: 1, history: 'a "quoted" line\n'.repeat(160_000) }, version: 7 });
    expect(text.length).toBeGreaterThan(3_000_000);
    localStorage.setItem(name, text);
    vi.spyOn(console, "error").mockImplementation(() => {});
    const store = create();
    expect(store.getState().count).toBe(0);
    store.getState().increment();
    expect(doc(name)).toMatchObject({ state: { count: 1 }, version: 2 });
    expect(localStorage.getItem(`${name}-backup`)).toBe(text);
    store.getState().increment();
    expect(doc(name)).toMatchObject({ state: { count: 2 } });
  });
});
