// The one factory of persisted stores: a zustand store whose whole state is one JSON document
// {"state", "version"} in local storage, read back synchronously when the store is created.
import { create, type StoreApi, type UseBoundStore } from "zustand";
import { persist, type PersistOptions, type PersistStorage, type StorageValue } from "zustand/middleware";
import { logger } from "../app/utils/logger";
import { deepClone } from "./records";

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
};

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

function documentStorage<T>(version: number, migrates: boolean): PersistStorage<T> {
  // The members of the last document written: a change to runtime-only members alone (a reply's
  // controller coming and going) leaves every one of them the same, and writes nothing.
  let written: Record<string, unknown> | null = null;
  return {
    getItem(name) {
      const text = loggingStorage.getItem(name);
      if (text === null) return null;
      let doc: unknown;
      try {
        doc = JSON.parse(text);
      } catch {
        logger.debug("[Storage] Unreadable document ignored", name);
        return null;
      }
      if (!isRecord(doc)) return null;
      if (typeof doc.version === "number" && doc.version !== version && !migrates) {
        logger.debug("[Storage] Document of another version ignored", name);
        return null;
      }
      return doc as unknown as StorageValue<T>;
    },
    setItem(name, value) {
      const members = value.state as Record<string, unknown>;
      if (written && sameMembers(members, written)) return;
      let text: string;
      try {
        text = JSON.stringify(value);
      } catch (error) {
        console.error("[Storage] Save error:", error);
        return;
      }
      written = loggingStorage.setItem(name, text) ? members : null;
    },
    removeItem(name) {
      written = null;
      loggingStorage.removeItem(name);
    },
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

  const persistOptions: PersistOptions<T, Partial<T>> = {
    name: options.name,
    version: options.version,
    storage: documentStorage<Partial<T>>(options.version, Boolean(options.migrate)),
    partialize: withoutRuntime,
    migrate: options.migrate
      ? (stored, version) => options.migrate!(stored, version) as unknown as Partial<T>
      : undefined,
    merge: (stored, current) => {
      if (stored === undefined) return current;
      if (!isRecord(stored) || (options.validate && !options.validate(stored))) {
        logger.debug("[Storage] Stored state has the wrong shape, ignored", options.name);
        return current;
      }
      const merged = { ...current } as Record<string, unknown>;
      for (const [key, value] of Object.entries(stored)) {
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
