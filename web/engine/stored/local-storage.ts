// The page's local storage behind one adapter that never lets a failure escape and never logs a
// stored value.
import { logger } from "../../shared/utils/logger";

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
    if (!hasPage() || writesSuspended) return;
    try {
      logger.debug("[Storage] Removing", key);
      window.localStorage.removeItem(key);
    } catch (error) {
      console.error("[Storage] Remove error:", error);
    }
  },
  /** Every key stored, in storage order; empty without a page. */
  keys(): string[] {
    if (!hasPage()) return [];
    try {
      const out: string[] = [];
      for (let i = 0; i < window.localStorage.length; i++) {
        const key = window.localStorage.key(i);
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

// Another copy of the page (a tab, a window) cleared all data and starts again: so does this one,
// rather than write its memory back over the cleared storage.
if (hasPage()) {
  window.addEventListener("storage", (event) => {
    if (event.key !== null || event.storageArea !== window.localStorage) return;
    writesSuspended = true;
    window.location.reload();
  });
}
