// The page's local storage behind one adapter that never lets a failure escape and never logs a
// stored value. Even reaching the storage can fail: a browser that blocks the site's data throws
// from `window.localStorage` itself. The page then works in memory and says nothing is kept.
import { logger } from "../../shared/utils/logger";
import { useStorageHealth } from "./storage-health";

let refused = false;

/** The page's local storage; null without a page, or when the browser refuses it. */
export function pageStorage(): Storage | null {
  if (typeof window === "undefined" || refused) return null;
  try {
    const storage = window.localStorage;
    return storage ?? null;
  } catch (error) {
    refused = true;
    console.error("[Storage] Get error:", error);
    useStorageHealth.setState({ refused: true });
    return null;
  }
}

function hasPage(): boolean {
  return pageStorage() !== null;
}

// Set once the page's storage has been cleared for a reload: a streamed update or any other change
// that lands before the page goes away must not write its document back.
let writesSuspended = false;

/** Empties the page's local storage; no store writes again until the page is reloaded. */
export function clearPageStorage(): void {
  writesSuspended = true;
  if (!hasPage()) return;
  try {
    pageStorage()?.clear();
  } catch (error) {
    console.error("[Storage] Remove error:", error);
  }
}

/** Storage adapter of every persisted store; no failure escapes and no value is logged. */
export const loggingStorage = {
  getItem(key: string): string | null {
    if (!hasPage()) return null;
    try {
      const text = pageStorage()!.getItem(key);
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
      pageStorage()!.setItem(key, text);
      return true;
    } catch (error) {
      console.error("[Storage] Save error:", error);
      return false;
    }
  },
  removeItem(key: string): void {
    if (!hasPage() || writesSuspended) return;
    try {
      logger.debug("[Storage] Removing", key);
      pageStorage()!.removeItem(key);
    } catch (error) {
      console.error("[Storage] Remove error:", error);
    }
  },
  /** Every key stored, in storage order; empty without a page. */
  keys(): string[] {
    if (!hasPage()) return [];
    try {
      const out: string[] = [];
      const storage = pageStorage()!;
      for (let i = 0; i < storage.length; i++) {
        const key = storage.key(i);
        if (key !== null) out.push(key);
      }
      return out;
    } catch (error) {
      console.error("[Storage] Get error:", error);
      return [];
    }
  },
  /** False while writing is impossible anyway: no page, or its storage cleared for a reload. */
  canWrite(): boolean {
    return hasPage() && !writesSuspended;
  },
};

// Another copy of the page (a tab, a window) cleared all data and starts again. This one writes
// nothing more, so its memory never goes back over the cleared storage, and says so: it starts
// again when the user has read why (a reply it shows may still be coming in), from what the
// other copy has stored by then.
if (hasPage()) {
  window.addEventListener("storage", (event) => {
    if (event.key !== null || event.storageArea !== pageStorage()) return;
    writesSuspended = true;
    useStorageHealth.setState({ clearedElsewhere: true });
  });
}
