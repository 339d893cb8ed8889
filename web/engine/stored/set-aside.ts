// What the page keeps of stored data it could not take: a whole document it cannot read is moved,
// as it is, under a backup name beside its key; the parts a repair dropped are listed there.
import { logger } from "../../shared/utils/logger";
import { loggingStorage } from "./local-storage";

/** Where the rejected text of a damaged document is kept, beside the document's own key. */
export function backupKey(key: string): string {
  return `${key}-backup`;
}

// The first backup name is taken by older set-asides too; later ones are numbered.
function backupNames(key: string): (n: number) => string {
  return (n) => (n === 1 ? backupKey(key) : `${backupKey(key)}-${n}`);
}

/** True for the names under which something of the document under `key` is set aside. */
export function isBackupOf(key: string, name: string): boolean {
  return name === backupKey(key) || new RegExp(`^${escapeRegExp(backupKey(key))}-\\d+$`).test(name);
}

function escapeRegExp(text: string): string {
  return text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
}

export type Rejection =
  | { reason: "unreadable" | "wrong-shape" | "other-version"; text: string }
  | { reason: "repaired"; rejected: unknown[] };

type ListEntry = Record<string, unknown> & { reason: string };

// A list of rejections as `keepRejected` writes it: records that each carry their reason.
function asRejectionList(text: string): ListEntry[] | null {
  try {
    const parsed: unknown = JSON.parse(text);
    if (!Array.isArray(parsed)) return null;
    const isEntry = (e: unknown): e is ListEntry =>
      typeof e === "object" && e !== null && !Array.isArray(e) && typeof (e as ListEntry).reason === "string";
    return parsed.every(isEntry) ? parsed : null;
  } catch {
    return null;
  }
}

/**
 * Sets a rejection aside so nothing read from storage is lost when the document is overwritten.
 * A whole unreadable document is moved under a free backup name as it is: the move needs no more
 * room than the document already takes. Parts dropped by a repair are appended to a list. False
 * when it could not be written (storage full); the document is then left where it was.
 */
export function keepRejected(key: string, rejection: Rejection): boolean {
  return rejection.reason === "repaired" ? appendToList(key, rejection) : moveAside(key, rejection.text);
}

function appendToList(key: string, rejection: Rejection): boolean {
  const name = backupNames(key);
  for (let n = 1; ; n++) {
    const existing = loggingStorage.getItem(name(n));
    const list = existing === null ? [] : asRejectionList(existing);
    if (list === null) continue; // a document moved aside whole
    // The same rejection again (the page reloaded before the document was rewritten) is kept once.
    const same = JSON.stringify(rejection);
    if (list.some((entry) => JSON.stringify({ ...entry, time: undefined }) === same)) return true;
    list.push({ ...rejection, time: new Date().toISOString() });
    logger.debug("[Storage] Damaged members put aside", key);
    return loggingStorage.setItem(name(n), JSON.stringify(list));
  }
}

function moveAside(key: string, text: string): boolean {
  const name = backupNames(key);
  let n = 1;
  for (
    let existing = loggingStorage.getItem(name(n));
    existing !== null;
    existing = loggingStorage.getItem(name(++n))
  ) {
    if (existing === text) return true; // already set aside
  }
  // The document still holds the text: free its room first, then store the text under the new name.
  const inPlace = loggingStorage.getItem(key) === text;
  if (inPlace) loggingStorage.removeItem(key);
  if (loggingStorage.setItem(name(n), text)) {
    logger.debug("[Storage] Damaged document put aside", key);
    return true;
  }
  if (inPlace) loggingStorage.setItem(key, text);
  return false;
}

/** Everything set aside for the document under `key`, by backup name: JSON values where they parse. */
export function setAsideEntries(key: string): Record<string, unknown> {
  const out: Record<string, unknown> = {};
  for (const name of loggingStorage.keys()) {
    if (!isBackupOf(key, name)) continue;
    const text = loggingStorage.getItem(name);
    if (text === null) continue;
    try {
      out[name] = JSON.parse(text);
    } catch {
      out[name] = text;
    }
  }
  return out;
}
