import { afterEach, describe, expect, it, vi } from "vitest";
import { session } from "../test/session-fixtures";
import { atomStore, isSubmittingAtom, userInputAtom } from "./atoms";
import { useSessionStore } from "./session/session-state";
import { makePersistedStore, type PersistedStoreOptions } from "./stored/persist";
import { isUnsaved, unreadableText, useStorageHealth } from "./stored/storage-health";
import { resetStores } from "./store-resets";
import { useConfigStore } from "./stores/config-store";

let seq = 0;
function makeCounter(options: Partial<PersistedStoreOptions<{ count: number }>> = {}) {
  const name = `reset-store-${++seq}`;
  const store = makePersistedStore<{ count: number }, { increment: () => void }>(
    { count: 0 },
    (set, get) => ({ increment: () => set({ count: get().count + 1 }) }),
    { name, version: 1, ...options },
  );
  return { name, store };
}

const storedCount = (name: string) =>
  (JSON.parse(localStorage.getItem(name) ?? "null") as { state: { count: number } } | null)?.state.count;

afterEach(() => vi.restoreAllMocks());

describe("resetStores", () => {
  it("puts a store back as made, writing nothing, and its next change is written as a new store's", () => {
    const { name, store } = makeCounter();
    store.getState().increment();
    expect(storedCount(name)).toBe(1);
    resetStores();
    expect(store.getState().count).toBe(0);
    expect(storedCount(name)).toBe(1);
    // The same document as before the reset, in a storage that no longer holds it.
    localStorage.clear();
    store.getState().increment();
    expect(storedCount(name)).toBe(1);
  });

  it("forgets a write that storage refused", () => {
    const { name, store } = makeCounter();
    const refuse = vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new DOMException("full", "QuotaExceededError");
    });
    vi.spyOn(console, "error").mockImplementation(() => {});
    store.getState().increment();
    expect(isUnsaved(name)).toBe(true);
    refuse.mockRestore();
    resetStores();
    expect(useStorageHealth.getState().unsaved).toEqual([]);
    store.getState().increment();
    expect(storedCount(name)).toBe(1);
  });

  it("lets go of a stored document that could not be read", () => {
    const name = `reset-store-${++seq}`;
    localStorage.setItem(name, "{not json");
    const { store } = makeCounter({ name, holdUnreadable: true });
    expect(useStorageHealth.getState().unreadable).toEqual([name]);
    resetStores();
    expect(useStorageHealth.getState().unreadable).toEqual([]);
    expect(unreadableText(name)).toBeUndefined();
    localStorage.clear();
    store.getState().increment();
    expect(storedCount(name)).toBe(1);
  });

  it("empties the session store without recording its sessions as deleted", () => {
    useSessionStore.setState({ sessions: [session(), session()], activeSessionIndex: 1 });
    resetStores();
    const { sessions, activeSessionIndex, deletions } = useSessionStore.getState();
    expect({ sessions, activeSessionIndex, deletions }).toEqual({
      sessions: [],
      activeSessionIndex: 0,
      deletions: useSessionStore.getInitialState().deletions,
    });
  });

  it("puts the atoms back", () => {
    atomStore.set(userInputAtom, "a draft");
    atomStore.set(isSubmittingAtom, true);
    resetStores();
    expect([atomStore.get(userInputAtom), atomStore.get(isSubmittingAtom)]).toEqual(["", false]);
  });
});

// The set-up resets every store after each test: the second test finds what the first changed
// as it was made. (The tests of a file run in order.)
describe("the unit tests' set-up", () => {
  it("lets a test change the stores", () => {
    useSessionStore.setState({ sessions: [session()] });
    useConfigStore.setState({ fontSize: 20 });
    atomStore.set(userInputAtom, "left over");
  });

  it("gives the next test the stores as they were made", () => {
    expect(useSessionStore.getState().sessions).toEqual([]);
    expect(useConfigStore.getState().fontSize).toBe(useConfigStore.getInitialState().fontSize);
    expect(atomStore.get(userInputAtom)).toBe("");
  });
});
