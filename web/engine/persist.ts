// The one factory of persisted stores: a zustand store whose whole state is one JSON document
// {"state", "version"} in local storage, read back synchronously when the store is created.
import { create, type StoreApi, type UseBoundStore } from "zustand";
import { persist, type PersistOptions, type PersistStorage, type StorageValue } from "zustand/middleware";
import { logger } from "../app/utils/logger";
import { documentText } from "./document-text";
import { deepClone } from "./records";
import type { Repaired } from "./repair";
import { isUnsaved, reportWrite, retryStorageWrites } from "./storage-health";

function hasPage(): boolean {
  return typeof window !== "undefined" && typeof window.localStorage !== "undefined";
}

// Set once the page's storage has been cleared for a reload: a streamed update or any other change
// that lands before the page goes away must not write its document back.
let writesSuspended = false;

/** Empties the page's local storage; no store writes again until the page is reloaded. */
export function clearPageStorage(): void {
  writesSuspended = true;
  if (!hasPage()) return;
  try {
    window.localStorage.clear();
  } catch (error) {
    console.error("[Storage] Remove error:", error);
  }
}

/** Storage adapter of every persisted store; no failure escapes and no value is logged. */
export const loggingStorage = {
  getItem(key: string): string | null {
    if (!hasPage()) return null;
    try {
      const text = window.localStorage.getItem(key);
      logger.debug("[Storage] Retrieved", key);
      return text;
    } catch (error) {
      console.error("[Storage] Get error:", error);
      return null;
    }
  },
  /** True when the text was written. */
  setItem(key: string, text: string): boolean {
    if (!hasPage() || writesSuspended) return false;
    try {
      logger.debug("[Storage] Saving", key);
      window.localStorage.setItem(key, text);
      return true;
    } catch (error) {
      console.error("[Storage] Save error:", error);
      return false;
    }
  },
  removeItem(key: string): void {
    if (!hasPage()) return;
    try {
      logger.debug("[Storage] Removing", key);
      window.localStorage.removeItem(key);
    } catch (error) {
      console.error("[Storage] Remove error:", error);
    }
  },
  /** False while writing is impossible anyway: no page, or its storage cleared for a reload. */
  canWrite(): boolean {
    return hasPage() && !writesSuspended;
  },
};

/** Where the rejected text of a damaged document is kept, beside the document's own key. */
export function backupKey(key: string): string {
  return `${key}-backup`;
}

export type Rejection = { reason: "unreadable" | "wrong-shape" | "other-version"; text: string } | { reason: "repaired"; rejected: unknown[] };

/**
 * Appends a rejection to the document's backup entry, so nothing read from storage is lost when
 * the document is overwritten. False when it could not be written (storage full).
 */
export function keepRejected(key: string, rejection: Rejection): boolean {
  const entry = backupKey(key);
  const existing = loggingStorage.getItem(entry);
  let list: unknown[] = [];
  if (existing !== null) {
    try {
      const parsed: unknown = JSON.parse(existing);
      list = Array.isArray(parsed) ? parsed : [{ reason: "unreadable", text: existing }];
    } catch {
      list = [{ reason: "unreadable", text: existing }];
    }
  }
  // The same rejection again (the page reloaded before the document was rewritten) is kept once.
  const same = JSON.stringify(rejection);
  if (list.some((entry) => isRecord(entry) && JSON.stringify({ ...entry, time: undefined }) === same)) return true;
  list.push({ ...rejection, time: new Date().toISOString() });
  logger.debug("[Storage] Damaged document put aside", key);
  return loggingStorage.setItem(entry, JSON.stringify(list));
}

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
}

export type PersistedStore<S, A> = UseBoundStore<StoreApi<PersistedState<S, A>>>;

/** A JSON object: what a stored document, state or record must be. */
export function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

function sameMembers(a: Record<string, unknown>, b: Record<string, unknown>): boolean {
  const keys = Object.keys(a);
  return keys.length === Object.keys(b).length && keys.every((key) => key in b && a[key] === b[key]);
}

interface DocumentStorage<T> extends PersistStorage<T> {
  /** Puts a rejected stored text aside; until that succeeds the document is not overwritten. */
  reject: (rejection: Rejection) => void;
}

function documentStorage<T>(key: string, version: number, migrates: boolean): DocumentStorage<T> {
  // The members of the last document written: a change to runtime-only members alone (a reply's
  // controller coming and going) leaves every one of them the same, and writes nothing.
  let written: Record<string, unknown> | null = null;
  let latest: StorageValue<T> | null = null;
  let rejections: Rejection[] = [];

  // Writes the latest state; after a failure nothing is serialised again until a retry.
  const flush = () => {
    if (!loggingStorage.canWrite()) return;
    while (rejections.length > 0) {
      if (!keepRejected(key, rejections[0])) {
        reportWrite(key, false, flush);
        return;
      }
      rejections = rejections.slice(1);
    }
    if (!latest) {
      reportWrite(key, true, flush);
      return;
    }
    let text: string;
    try {
      text = documentText(latest.state as object, latest.version ?? version);
    } catch (error) {
      console.error("[Storage] Save error:", error);
      return;
    }
    const saved = loggingStorage.setItem(key, text);
    written = saved ? (latest.state as Record<string, unknown>) : null;
    reportWrite(key, saved, flush);
  };

  const reject = (rejection: Rejection) => {
    rejections = [...rejections, rejection];
    flush();
  };

  return {
    getItem(name) {
      const text = loggingStorage.getItem(name);
      if (text === null) return null;
      let doc: unknown;
      try {
        doc = JSON.parse(text);
      } catch {
        logger.debug("[Storage] Unreadable document ignored", name);
        reject({ reason: "unreadable", text });
        return null;
      }
      if (!isRecord(doc)) {
        reject({ reason: "unreadable", text });
        return null;
      }
      if (typeof doc.version === "number" && doc.version !== version && !migrates) {
        logger.debug("[Storage] Document of another version ignored", name);
        reject({ reason: "other-version", text });
        return null;
      }
      return doc as unknown as StorageValue<T>;
    },
    setItem(name, value) {
      latest = value;
      const members = value.state as Record<string, unknown>;
      if (written && sameMembers(members, written)) return;
      if (isUnsaved(name)) return;
      flush();
    },
    removeItem(name) {
      written = null;
      loggingStorage.removeItem(name);
      retryStorageWrites();
    },
    reject,
  };
}

export function makePersistedStore<S extends object, A extends object>(
  initialState: S,
  actions: (set: Setter<PersistedState<S, A>>, get: Getter<PersistedState<S, A>>) => A,
  options: PersistedStoreOptions<S>,
): PersistedStore<S, A> {
  type T = PersistedState<S, A>;
  const runtimeOnly = new Set<string>((options.runtimeOnly ?? []).map(String));

  const withoutRuntime = (state: T): Partial<T> => {
    const out: Record<string, unknown> = {};
    for (const [key, value] of Object.entries(state)) if (!runtimeOnly.has(key)) out[key] = value;
    return out as Partial<T>;
  };

  const storage = documentStorage<Partial<T>>(options.name, options.version, Boolean(options.migrate));
  // The text read at creation, put aside whole when its state is rejected.
  const storedText = () => loggingStorage.getItem(options.name) ?? "";

  const persistOptions: PersistOptions<T, Partial<T>> = {
    name: options.name,
    version: options.version,
    storage,
    partialize: withoutRuntime,
    migrate: options.migrate
      ? (stored, version) => options.migrate!(stored, version) as unknown as Partial<T>
      : undefined,
    merge: (stored, current) => {
      if (stored === undefined) return current;
      if (!isRecord(stored) || (options.validate && !options.validate(stored))) {
        logger.debug("[Storage] Stored state has the wrong shape, ignored", options.name);
        storage.reject({ reason: "wrong-shape", text: storedText() });
        return current;
      }
      let taken: Record<string, unknown> = stored;
      if (options.repair) {
        const repaired = options.repair(stored);
        if (repaired.rejected.length > 0) {
          logger.debug("[Storage] Damaged members dropped", options.name);
          storage.reject({ reason: "repaired", rejected: repaired.rejected });
          taken = repaired.state;
        }
      }
      const merged = { ...current } as Record<string, unknown>;
      for (const [key, value] of Object.entries(taken)) {
        if (runtimeOnly.has(key) || typeof merged[key] === "function") continue;
        merged[key] = value;
      }
      return merged as T;
    },
    // The factory's own hook; a caller's hook is never installed.
    onRehydrateStorage: () => (_state, error) => {
      if (error) console.error("[Storage] Rehydration failed:", options.name);
      else logger.debug("[Storage] Rehydrated state:", options.name);
    },
  };

  return create<T>()(
    persist(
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
    ),
  );
}
