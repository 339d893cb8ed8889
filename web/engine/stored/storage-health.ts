// Which stored documents hold older data than the page: their last write failed (storage full),
// or their damaged original could not be put aside yet. The page shows this until it is resolved.
import { create } from "zustand";

export interface StorageHealth {
  /** Keys whose latest change is kept in memory only. */
  unsaved: string[];
}

export const useStorageHealth = create<StorageHealth>(() => ({ unsaved: [] }));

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
