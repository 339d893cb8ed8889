// The one factory of persisted stores: a zustand store whose whole state is one JSON document
// {"state", "version"} in local storage, read back synchronously when the store is created.
import { create, type StateCreator, type StoreApi, type UseBoundStore } from "zustand";
import { persist, type PersistOptions, type PersistStorage, type StorageValue } from "zustand/middleware";
import { logger } from "../../shared/utils/logger";
import { COPIES_MEMBER, copyLedger, withoutWrites, writesOf, type Writes } from "./copy-ledger";
import { documentText, listedText } from "./document-text";
import { loggingStorage, pageStorage } from "./local-storage";
import { deepClone } from "../records";
import { isRecord, type Repaired } from "./repair";
import { keepRejected, type Rejection } from "./set-aside";
import { holdUnreadable, isUnsaved, reportWrite, retryStorageWrites } from "./storage-health";
import { coalesceWrites, writePacer, writesMayWait } from "./write-pace";

type Setter<T> = (partial: Partial<T> | ((state: T) => Partial<T>)) => void;
type Getter<T> = () => T;

export interface PersistedMembers<T> {
  lastUpdateTime: number;
  recordUpdateTime: () => void;
  /** Lets the mutator change a deep copy of the state, then lays the copy over the state. */
  update: (mutator: (state: T) => void) => void;
}

export type PersistedState<S, A> = S & A & PersistedMembers<S & A>;

export interface PersistedStoreOptions<S> {
  name: string;
  version: number;
  migrate?: (storedState: unknown, storedVersion: number) => S;
  /** Members kept only while the page runs: never written, ignored when a document holds them. */
  runtimeOnly?: ReadonlyArray<keyof S>;
  /** Shape check of a stored state; a state that fails it is ignored as a whole. */
  validate?: (state: Record<string, unknown>) => boolean;
  /** Drops only the members and list items of a stored state that do not fit. */
  repair?: (state: Record<string, unknown>) => Repaired;
  /** Merges a document another copy of the page wrote; member by member when not given. */
  reconcile?: Reconcile;
  /**
   * A stored document that cannot be read as a whole stays in place, and nothing is written over
   * it, until the user chooses (`releaseUnreadable`); the store works in memory meanwhile.
   */
  holdUnreadable?: boolean;
  /**
   * Members that a change implies, set together with it (so written with it): given the stored
   * members after and before the change, and those of the document as this copy last knew it.
   */
  derive?: (next: StoredState, prev: StoredState, stored: StoredState) => StoredState | null;
  /**
   * Each document records which writes of which open copy it holds, so that a document another
   * copy wrote is merged against the one its writer had seen (copy-ledger.ts).
   */
  ledger?: boolean;
}

export type PersistedStore<S, A> = UseBoundStore<StoreApi<PersistedState<S, A>>>;

function sameMembers(a: Record<string, unknown>, b: Record<string, unknown>): boolean {
  const keys = Object.keys(a);
  return keys.length === Object.keys(b).length && keys.every((key) => key in b && a[key] === b[key]);
}


/** True when both values write the same JSON text. */
export function sameJson(a: unknown, b: unknown): boolean {
  return a === b || JSON.stringify(a) === JSON.stringify(b);
}

/** True when two records of a stored list write the same JSON text (their texts are reused). */
export function sameListed(a: object, b: object): boolean {
  return a === b || listedText(a) === listedText(b);
}

/** A stored state, member by member, without the store's runtime-only members. */
export type StoredState = Record<string, unknown>;

/**
 * Merges a document that another copy of the page (another tab or window) wrote into this copy's
 * state. `base` is that document as this copy last knew it (written or taken in), `ours` this
 * copy's state now, `theirs` the new document. `differs` tells whether the result holds something
 * `theirs` lacks, so that it must be written back.
 */
export type Reconcile = (base: StoredState, ours: StoredState, theirs: StoredState) => { state: StoredState; differs: boolean };

/** Member by member: a member this copy changed since `base` is kept, any other one is theirs. */
export const reconcileMembers: Reconcile = (base, ours, theirs) => {
  const state: StoredState = { ...ours };
  let differs = false;
  for (const key of Object.keys(theirs)) {
    if (!(key in ours) || typeof ours[key] === "function") continue;
    if (ours[key] === base[key]) {
      if (!sameJson(ours[key], theirs[key])) state[key] = theirs[key];
    } else if (!sameJson(ours[key], theirs[key])) {
      differs = true;
    }
  }
  return { state, differs };
};

type Taken = { state: StoredState; repaired?: Rejection; writes: Writes };
type Read = Taken | { rejection: Rejection };

// The stores made so far, by key: what each holds now, as its document would.
const madeStores = new Map<string, () => { state: StoredState; version: number }>();

/**
 * The document of every store made so far as it stands in memory, by key: complete even while
 * storage refuses to keep it. Stores whose pages have not loaded yet are not among them.
 */
export function heldDocuments(): Record<string, { state: StoredState; version: number }> {
  const out: Record<string, { state: StoredState; version: number }> = {};
  for (const [key, held] of madeStores) out[key] = held();
  return out;
}

// The first write after a load would serialise every stored record at once (a large document
// blocks the page for a long moment); working out their texts in idle moments after the load
// leaves that write only what changed since.
function prepareTexts(state: StoredState): void {
  const records = Object.values(state).flatMap((value) =>
    Array.isArray(value) ? value.filter((item): item is object => typeof item === "object" && item !== null) : [],
  );
  let next = 0;
  const step = (timeLeft: () => number) => {
    while (next < records.length && timeLeft() > 1) listedText(records[next++]);
    if (next < records.length) schedule();
  };
  const schedule = () => {
    if (typeof requestIdleCallback === "function") requestIdleCallback((deadline) => step(() => deadline.timeRemaining()));
    else {
      setTimeout(() => {
        const until = performance.now() + 8;
        step(() => until - performance.now());
      }, 50);
    }
  };
  if (records.length > 0) schedule();
}

export function makePersistedStore<S extends object, A extends object>(
  initialState: S,
  actions: (set: Setter<PersistedState<S, A>>, get: Getter<PersistedState<S, A>>) => A,
  options: PersistedStoreOptions<S>,
): PersistedStore<S, A> {
  type T = PersistedState<S, A>;
  const key = options.name;
  const runtimeOnly = new Set<string>((options.runtimeOnly ?? []).map(String));
  const reconcile = options.reconcile ?? reconcileMembers;
  const ledger = options.ledger ? copyLedger() : null;

  const withoutRuntime = (state: object): StoredState => {
    const out: StoredState = {};
    for (const [k, value] of Object.entries(state)) if (!runtimeOnly.has(k)) out[k] = value;
    return out;
  };

  // The members of the latest state handed over for writing, and of the state the stored document
  // holds as far as this copy knows (written by it, or taken in from another copy), with its text.
  let latest: StoredState | null = null;
  let latestVersion = options.version;
  let written: StoredState | null = null;
  let base: StoredState = {};
  let baseText: string | null = null;
  // What was read but could not be taken; put aside before the document is overwritten.
  let rejections: Rejection[] = [];
  // Set while an unreadable document waits for the user's choice: nothing is written.
  let holding = false;
  let store: PersistedStore<S, A> | null = null;

  // Validates and repairs a stored state; null when its shape is wrong as a whole.
  const takeState = (stored: unknown): Taken | null => {
    if (!isRecord(stored) || (options.validate && !options.validate(stored))) return null;
    const writes = ledger ? writesOf(stored) : {};
    let state: StoredState = ledger ? withoutWrites(stored) : stored;
    let repaired: Rejection | undefined;
    if (options.repair) {
      const result = options.repair(state);
      if (result.rejected.length > 0) {
        logger.debug("[Storage] Damaged members dropped", key);
        repaired = { reason: "repaired", rejected: result.rejected };
      }
      state = result.state;
    }
    const out: StoredState = {};
    for (const [k, value] of Object.entries(state)) if (!runtimeOnly.has(k)) out[k] = value;
    return { state: out, repaired, writes };
  };

  // A document of another copy, read as hydration reads one.
  const readState = (text: string): Read => {
    let doc: unknown;
    try {
      doc = JSON.parse(text);
    } catch {
      return { rejection: { reason: "unreadable", text } };
    }
    if (!isRecord(doc)) return { rejection: { reason: "unreadable", text } };
    let stored = doc.state;
    if (typeof doc.version === "number" && doc.version !== options.version) {
      if (!options.migrate) return { rejection: { reason: "other-version", text } };
      stored = options.migrate(stored, doc.version);
    }
    return takeState(stored) ?? { rejection: { reason: "wrong-shape", text } };
  };

  // Writes the latest state. After a failure nothing is serialised again until a retry.
  const flush = () => {
    pace.wrote();
    if (holding || !loggingStorage.canWrite()) return;
    // Another copy may have written since this copy last looked: take its document in first,
    // so this write carries its changes instead of undoing them.
    const stored = loggingStorage.getItem(key);
    if (stored !== null && stored !== baseText && adopt(stored)) return;
    if (!putAside(() => true)) return;
    if (!latest) {
      reportWrite(key, true, flush);
      return;
    }
    const started = performance.now();
    const writes = ledger?.nextWrites(Date.now());
    let text: string;
    try {
      text = documentText(writes ? { ...latest, [COPIES_MEMBER]: writes } : latest, latestVersion);
    } catch (error) {
      console.error("[Storage] Save error:", error);
      return;
    }
    const saved = loggingStorage.setItem(key, text);
    if (saved) {
      written = latest;
      base = latest;
      baseText = text;
      if (writes) ledger!.know(latest, writes);
      pace.wrote(performance.now() - started);
    } else {
      written = null;
    }
    reportWrite(key, saved, flush);
  };
  const pace = writePacer(flush);

  // Puts the chosen rejections aside; false (and the document shown as unsaved) when one does not fit.
  function putAside(chosen: (rejection: Rejection) => boolean): boolean {
    const pending = rejections.filter(chosen);
    if (pending.length === 0) return true;
    for (const rejection of pending) {
      if (!keepRejected(key, rejection)) {
        reportWrite(key, false, flush);
        return false;
      }
      rejections = rejections.filter((r) => r !== rejection);
    }
    // A document moved aside whole has left its key.
    baseText = loggingStorage.getItem(key);
    return true;
  }

  // Takes in a document another copy wrote. True when this copy's state now holds it (and is being
  // written when it holds more); false when it cannot be read, and is to be put aside instead.
  function adopt(text: string): boolean {
    baseText = text;
    const read = readState(text);
    if ("rejection" in read) {
      logger.debug("[Storage] Another copy's document cannot be read, put aside", key);
      rejections = [...rejections, read.rejection];
      return false;
    }
    if (read.repaired) rejections = [...rejections, read.repaired];
    const current = store!.getState();
    const ours = withoutRuntime(current);
    // What their writer had seen, when their document says; else the document as this copy knows it.
    const seen = ledger?.baseFor(read.writes, Date.now()) ?? base;
    const merged = reconcile(seen, ours, read.state);
    logger.debug("[Storage] Took in another copy's document", key);
    base = read.state;
    // Unless the merge holds more than their document, the stored text is what this copy holds.
    if (!merged.differs) written = withoutRuntime({ ...current, ...merged.state });
    ledger?.know(merged.differs ? read.state : written!, read.writes);
    const waiting = pace.waiting;
    const apply = () => store!.setState(merged.state as Partial<T>);
    if (waiting) coalesceWrites(apply);
    else apply();
    if (!merged.differs) base = written!;
    return true;
  }

  const storage: PersistStorage<Partial<T>> = {
    getItem(name) {
      const text = loggingStorage.getItem(name);
      baseText = text;
      if (text === null) return null;
      let doc: unknown;
      try {
        doc = JSON.parse(text);
      } catch {
        logger.debug("[Storage] Unreadable document ignored", name);
        rejections = [...rejections, { reason: "unreadable", text }];
        return null;
      }
      if (!isRecord(doc)) {
        rejections = [...rejections, { reason: "unreadable", text }];
        return null;
      }
      if (typeof doc.version === "number" && doc.version !== options.version && !options.migrate) {
        logger.debug("[Storage] Document of another version ignored", name);
        rejections = [...rejections, { reason: "other-version", text }];
        return null;
      }
      return doc as unknown as StorageValue<Partial<T>>;
    },
    setItem(_name, value) {
      const members = value.state as StoredState;
      // Nothing that is written changed (a reply's controller came or went, say).
      if (latest && sameMembers(members, latest)) return;
      latest = members;
      latestVersion = value.version ?? options.version;
      if (written && sameMembers(members, written)) {
        pace.wrote();
        return;
      }
      if (isUnsaved(key)) return;
      if (writesMayWait()) pace.later();
      else flush();
    },
    removeItem(name) {
      written = null;
      baseText = null;
      loggingStorage.removeItem(name);
      retryStorageWrites();
    },
  };

  const persistOptions: PersistOptions<T, Partial<T>> = {
    name: key,
    version: options.version,
    storage,
    partialize: (state) => withoutRuntime(state) as Partial<T>,
    migrate: options.migrate
      ? (stored, version) => options.migrate!(stored, version) as unknown as Partial<T>
      : undefined,
    merge: (stored, current) => {
      if (stored === undefined) return current;
      const taken = takeState(stored);
      if (!taken) {
        logger.debug("[Storage] Stored state has the wrong shape, ignored", key);
        rejections = [...rejections, { reason: "wrong-shape", text: baseText ?? "" }];
        return current;
      }
      if (taken.repaired) rejections = [...rejections, taken.repaired];
      ledger?.know(taken.state, taken.writes);
      const merged = { ...current } as Record<string, unknown>;
      for (const [k, value] of Object.entries(taken.state)) {
        if (typeof merged[k] === "function") continue;
        merged[k] = value;
      }
      return merged as T;
    },
    // The factory's own hook; a caller's hook is never installed.
    onRehydrateStorage: () => (_state, error) => {
      if (error) console.error("[Storage] Rehydration failed:", key);
      else logger.debug("[Storage] Rehydrated state:", key);
    },
  };

  type Creator = StateCreator<T, [], [["zustand/persist", Partial<T>]]>;
  // Every change, through an operation or `setState`, takes the members it implies with it.
  const deriving = (config: Creator): Creator => (set, get, api) => {
    const derive = options.derive;
    if (!derive) return config(set, get, api);
    const withDerived = (partial: Parameters<typeof set>[0]): Partial<T> => {
      const prev = get();
      const patch = (typeof partial === "function" ? partial(prev) : partial) as Partial<T>;
      if (prev === undefined) return patch;
      const extra = derive(withoutRuntime({ ...prev, ...patch }), withoutRuntime(prev), base);
      return extra ? ({ ...patch, ...extra } as Partial<T>) : patch;
    };
    const apiSet = api.setState;
    api.setState = ((partial: Parameters<typeof set>[0], replace?: boolean) =>
      (apiSet as (p: unknown, r?: boolean) => void)(withDerived(partial), replace)) as typeof api.setState;
    const derivedSet = ((partial: Parameters<typeof set>[0], replace?: boolean) =>
      (set as (p: unknown, r?: boolean) => void)(withDerived(partial), replace)) as typeof set;
    return config(derivedSet, get, api);
  };

  store = create<T>()(
    deriving(persist(
      (set, get) => {
        const setter: Setter<T> = (partial) => set(partial as Parameters<typeof set>[0]);
        const own = actions(setter, get);
        const members: PersistedMembers<T> = {
          lastUpdateTime: 0,
          recordUpdateTime: () => set({ lastUpdateTime: Date.now() } as Partial<T>),
          update: (mutator) => {
            const copy = deepClone(withoutRuntime(get())) as T;
            mutator(copy);
            set({ ...copy, lastUpdateTime: Date.now() });
          },
        };
        return { ...initialState, ...own, ...members } as T;
      },
      persistOptions,
    )),
  );
  madeStores.set(key, () => ({ state: JSON.parse(documentText(withoutRuntime(store!.getState()), options.version)).state as StoredState, version: options.version }));
  // What this copy knows the stored document to hold: what it read (or the initial state when
  // nothing was stored), unless hydration has already written its own.
  if (written === null) base = withoutRuntime(store.getState());
  if (typeof window !== "undefined") prepareTexts(withoutRuntime(store.getState()));
  // Dropped parts are listed aside at once; a whole document is moved aside only when it is about
  // to be overwritten, so a page that writes nothing leaves it where it was.
  putAside((r) => r.reason === "repaired");
  const whole = rejections.find((r): r is Extract<Rejection, { text: string }> => r.reason !== "repaired");
  if (options.holdUnreadable && whole) {
    holding = true;
    holdUnreadable(key, whole.text, () => {
      holding = false;
      flush();
    });
  }

  if (typeof window !== "undefined") {
    window.addEventListener("storage", (event) => {
      if (event.storageArea !== pageStorage() || event.key !== key) return;
      if (event.newValue === null || event.newValue === baseText || holding || !loggingStorage.canWrite()) return;
      adopt(event.newValue);
    });
  }
  return store;
}
