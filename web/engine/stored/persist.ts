// The one factory of persisted stores: a zustand store whose whole state is one JSON document
// {"state", "version"} in local storage, read back synchronously when the store is created.
import { create, type StateCreator, type StoreApi, type UseBoundStore } from "zustand";
import { persist, type PersistOptions, type PersistStorage, type StorageValue } from "zustand/middleware";
import { logger } from "../../shared/utils/logger";
import { deepClone } from "../records";
import { whenStoresReset } from "../store-resets";
import { copyLedger } from "./copy-ledger";
import { mergeOtherCopy } from "./copy-merge";
import { openDocument, readDocument, takeState, type ReadRules } from "./document-read";
import { documentText } from "./document-text";
import { writeDocument } from "./document-write";
import { listHeldDocument } from "./held-documents";
import { loggingStorage, pageStorage } from "./local-storage";
import { prepareTexts } from "./prepare-texts";
import { reconcileMembers, type Reconcile } from "./reconcile-members";
import { rejectionQueue } from "./rejection-queue";
import type { Repaired } from "./repair";
import type { Rejection } from "./set-aside";
import { holdUnreadable, isUnsaved, reportWrite, retryStorageWrites } from "./storage-health";
import { sameMembers, storedMembers, type StoredState } from "./stored-state";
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

export function makePersistedStore<S extends object, A extends object>(
  initialState: S,
  actions: (set: Setter<PersistedState<S, A>>, get: Getter<PersistedState<S, A>>) => A,
  options: PersistedStoreOptions<S>,
): PersistedStore<S, A> {
  type T = PersistedState<S, A>;
  const key = options.name;
  const withoutRuntime = storedMembers((options.runtimeOnly ?? []).map(String));
  const reconcile = options.reconcile ?? reconcileMembers;
  let ledger = options.ledger ? copyLedger() : null;
  const rules: ReadRules = {
    name: key,
    version: options.version,
    migrate: options.migrate,
    validate: options.validate,
    repair: options.repair,
    ledger: ledger !== null,
    stored: withoutRuntime,
  };
  let rejections = rejectionQueue(key);

  // The members of the latest state handed over for writing, and of the state the stored document
  // holds as far as this copy knows (written by it, or taken in from another copy), with its text.
  let latest: StoredState | null = null;
  let latestVersion = options.version;
  let written: StoredState | null = null;
  let base: StoredState = {};
  let baseText: string | null = null;
  // Set while an unreadable document waits for the user's choice: nothing is written.
  let holding = false;
  let store: PersistedStore<S, A> | null = null;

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
    const writes = ledger?.nextWrites(Date.now());
    const write = writeDocument(key, latest, latestVersion, writes);
    if (!write) return;
    if (write.saved) {
      written = latest;
      base = latest;
      baseText = write.text;
      if (writes) ledger!.know(latest, writes);
      pace.wrote(write.tookMs);
    } else {
      written = null;
    }
    reportWrite(key, write.saved, flush);
  };
  const pace = writePacer(flush);

  // Puts the chosen rejections aside; false (and the document shown as unsaved) when one does not fit.
  function putAside(chosen: (rejection: Rejection) => boolean): boolean {
    const done = rejections.putAside(chosen);
    if (done === "refused") {
      reportWrite(key, false, flush);
      return false;
    }
    // A document moved aside whole has left its key.
    if (done === "kept") baseText = loggingStorage.getItem(key);
    return true;
  }

  // Takes in a document another copy wrote. True when this copy's state now holds it (and is being
  // written when it holds more); false when it cannot be read, and is to be put aside instead.
  function adopt(text: string): boolean {
    baseText = text;
    const read = readDocument(rules, text);
    if ("rejection" in read) {
      logger.debug("[Storage] Another copy's document cannot be read, put aside", key);
      rejections.add(read.rejection);
      return false;
    }
    if (read.repaired) rejections.add(read.repaired);
    // What their writer had seen, when their document says; else the document as this copy knows it.
    const seen = ledger?.baseFor(read.writes, Date.now()) ?? base;
    const merged = mergeOtherCopy(read, store!.getState(), seen, reconcile, withoutRuntime);
    logger.debug("[Storage] Took in another copy's document", key);
    base = read.state;
    // Unless the merge holds more than their document, the stored text is what this copy holds.
    if (merged.holds) written = merged.holds;
    ledger?.know(merged.holds ?? read.state, read.writes);
    const apply = () => store!.setState(merged.state as Partial<T>);
    if (pace.waiting) coalesceWrites(apply);
    else apply();
    if (merged.holds) base = merged.holds;
    return true;
  }

  const storage: PersistStorage<Partial<T>> = {
    getItem(name) {
      const text = loggingStorage.getItem(name);
      baseText = text;
      if (text === null) return null;
      const opened = openDocument(rules, text);
      if ("rejection" in opened) {
        const { reason } = opened.rejection;
        logger.debug(
          reason === "other-version"
            ? "[Storage] Document of another version ignored"
            : "[Storage] Unreadable document ignored",
          name,
        );
        rejections.add(opened.rejection);
        return null;
      }
      return opened.doc as unknown as StorageValue<Partial<T>>;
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
      const taken = takeState(rules, stored);
      if (!taken) {
        logger.debug("[Storage] Stored state has the wrong shape, ignored", key);
        rejections.add({ reason: "wrong-shape", text: baseText ?? "" });
        return current;
      }
      if (taken.repaired) rejections.add(taken.repaired);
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
  // The store's own setter, beneath the derived members and the writes: a reset takes neither.
  let setPlainly: StoreApi<T>["setState"] = () => {};
  // Every change, through an operation or `setState`, takes the members it implies with it.
  const deriving =
    (config: Creator): Creator =>
    (set, get, api) => {
      setPlainly = api.setState;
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
    deriving(
      persist((set, get) => {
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
      }, persistOptions),
    ),
  );
  listHeldDocument(key, () => ({
    state: JSON.parse(documentText(withoutRuntime(store!.getState()), options.version)).state as StoredState,
    version: options.version,
  }));
  // What this copy knows the stored document to hold: what it read (or the initial state when
  // nothing was stored), unless hydration has already written its own.
  if (written === null) base = withoutRuntime(store.getState());
  if (typeof window !== "undefined") prepareTexts(withoutRuntime(store.getState()));
  // Dropped parts are listed aside at once; a whole document is moved aside only when it is about
  // to be overwritten, so a page that writes nothing leaves it where it was.
  putAside((r) => r.reason === "repaired");
  const whole = rejections.firstWhole();
  if (options.holdUnreadable && whole) {
    holding = true;
    holdUnreadable(key, whole.text, () => {
      holding = false;
      flush();
    });
  }

  // As made over empty storage: the initial state, and nothing known of a stored document.
  whenStoresReset(() => {
    pace.wrote();
    holding = false;
    latest = null;
    latestVersion = options.version;
    written = null;
    baseText = null;
    rejections = rejectionQueue(key);
    ledger = options.ledger ? copyLedger() : null;
    setPlainly(store!.getInitialState(), true);
    base = withoutRuntime(store!.getState());
  });

  if (typeof window !== "undefined") {
    window.addEventListener("storage", (event) => {
      if (event.storageArea !== pageStorage() || event.key !== key) return;
      if (event.newValue === null || holding || !loggingStorage.canWrite()) return;
      // The announcement comes after the write, and after what was written since: this copy may
      // have taken its text in already and written over it. What is stored now is the latest.
      const text = loggingStorage.getItem(key);
      if (text === null || text === baseText) return;
      adopt(text);
    });
  }
  return store;
}
