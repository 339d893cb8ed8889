// What the storage notice exports: everything the page would keep, as it stands in memory, where it
// is complete. The file reads as a conversations document ("state", "version"); beside it are the
// other documents (modes, prompts, settings) and what was set aside from damaged ones. Stores whose
// pages never loaded are taken as stored: nothing of them has changed since. The API key stays out.
import { documentText } from "../../engine/stored/document-text";
import { loggingStorage } from "../../engine/stored/local-storage";
import { heldDocuments } from "../../engine/stored/held-documents";
import { setAsideEntries } from "../../engine/stored/set-aside";
import { SESSION_STORE_VERSION, useSessionStore } from "../../engine/session/session-state";
import { PersistKey } from "../../shared/constants";
import { downloadTextFile } from "./download-file";

// Documents beside the conversations: the user's own work and settings; usage figures and the
// access document (its API key) are no work of the user's.
const BESIDE = [PersistKey.Mode, PersistKey.Prompt, PersistKey.Config] as const;

function stored(key: string): unknown {
  const text = loggingStorage.getItem(key);
  if (text === null) return undefined;
  try {
    return JSON.parse(text);
  } catch {
    return text;
  }
}

/** The text of the file: the conversations document with the others and the set-aside beside it. */
export function heldDataText(): string {
  const { sessions, activeSessionIndex } = useSessionStore.getState();
  const text = documentText({ sessions, activeSessionIndex }, SESSION_STORE_VERSION);
  const held = heldDocuments();
  const documents: Record<string, unknown> = {};
  for (const key of BESIDE) {
    const value = held[key] ?? stored(key);
    if (value !== undefined) documents[key] = value;
  }
  const setAside: Record<string, unknown> = {};
  for (const key of Object.values(PersistKey)) Object.assign(setAside, setAsideEntries(key));
  const extra = [
    Object.keys(documents).length > 0 ? `"documents":${JSON.stringify(documents)}` : "",
    Object.keys(setAside).length > 0 ? `"setAside":${JSON.stringify(setAside)}` : "",
  ].filter(Boolean);
  return extra.length === 0 ? text : `${text.slice(0, -1)},${extra.join(",")}}`;
}

export function exportHeldData(): void {
  downloadTextFile(heldDataText(), `tallowmere-data-${new Date().toISOString().slice(0, 10)}.json`);
}
