// One write of a store's document: its text made and put in storage.
import { COPIES_MEMBER, type Writes } from "./copy-ledger";
import { documentText } from "./document-text";
import { loggingStorage } from "./local-storage";
import type { StoredState } from "./stored-state";

export type DocumentWrite = { saved: true; text: string; tookMs: number } | { saved: false };

/**
 * Writes the state as the document under `key`, with the copy ledger's writes when given. Null
 * when the state cannot be written as text (nothing was tried).
 */
export function writeDocument(key: string, state: StoredState, version: number, writes?: Writes): DocumentWrite | null {
  const started = performance.now();
  let text: string;
  try {
    text = documentText(writes ? { ...state, [COPIES_MEMBER]: writes } : state, version);
  } catch (error) {
    console.error("[Storage] Save error:", error);
    return null;
  }
  if (!loggingStorage.setItem(key, text)) return { saved: false };
  return { saved: true, text, tookMs: performance.now() - started };
}
