// Which stored documents hold older data than the page: their last write failed (storage full),
// their damaged original could not be put aside yet, or it could not be read and waits for the
// user's choice; or another copy of the page cleared all data. The page shows this until it is
// resolved.
import { create } from "zustand";
import { whenStoresReset } from "../store-resets";

export interface StorageHealth {
  /** Keys whose latest change is kept in memory only. */
  unsaved: string[];
  /** The browser refuses the page its storage: nothing is read or kept. */
  refused: boolean;
  /** Keys whose stored document could not be read: it stays as it is until the user chooses. */
  unreadable: string[];
  /**
   * Another copy of the page (a tab, a window) cleared all data: nothing is written from here any
   * more, and the page starts again from the cleared storage when the user says.
   */
  clearedElsewhere: boolean;
}

export const useStorageHealth = create<StorageHealth>(() => ({
  unsaved: [],
  refused: false,
  unreadable: [],
  clearedElsewhere: false,
}));

const retries = new Map<string, () => void>();

/** Records whether the document under the key is up to date; the retry writes its latest state. */
export function reportWrite(key: string, saved: boolean, retry: () => void): void {
  const { unsaved } = useStorageHealth.getState();
  if (saved) {
    retries.delete(key);
    if (unsaved.includes(key)) useStorageHealth.setState({ unsaved: unsaved.filter((k) => k !== key) });
    return;
  }
  retries.set(key, retry);
  if (!unsaved.includes(key)) useStorageHealth.setState({ unsaved: [...unsaved, key] });
}

/** True while a write of that document is held back until the next retry. */
export function isUnsaved(key: string): boolean {
  return retries.has(key);
}

/**
 * Tries the held-back writes again. Called when room may have been made (a session deleted, the
 * user asks); until then a document that cannot be written is not serialised again.
 */
export function retryStorageWrites(): void {
  for (const retry of [...retries.values()]) retry();
}

const unreadable = new Map<string, { text: string; release: () => void }>();

/** The document under the key cannot be read: its text stays there until `releaseUnreadable`. */
export function holdUnreadable(key: string, text: string, release: () => void): void {
  unreadable.set(key, { text, release });
  const keys = useStorageHealth.getState().unreadable;
  if (!keys.includes(key)) useStorageHealth.setState({ unreadable: [...keys, key] });
}

/** The stored text that could not be read, as it was stored; undefined when none waits. */
export function unreadableText(key: string): string | undefined {
  return unreadable.get(key)?.text;
}

/** The user's choice: the unreadable text is set aside under its backup name and saving goes on. */
export function releaseUnreadable(key: string): void {
  const held = unreadable.get(key);
  if (!held) return;
  unreadable.delete(key);
  useStorageHealth.setState({ unreadable: useStorageHealth.getState().unreadable.filter((k) => k !== key) });
  held.release();
}

whenStoresReset(() => {
  retries.clear();
  unreadable.clear();
  useStorageHealth.setState(useStorageHealth.getInitialState(), true);
});
