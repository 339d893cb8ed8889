// "Backup data": every stored document of the page, saved to a file; nothing is changed.
// Sign-in tokens and the API key are left out, so the file holds no secret.
import { pageStorage } from "../../engine/stored/local-storage";
import { downloadTextFile } from "./download-file";
import { heldDataText } from "./export-held";

const SECRET_KEY = /token/i;

function readable(text: string): unknown {
  try {
    return JSON.parse(text);
  } catch {
    return text;
  }
}

/** The stored entries by key, as JSON values where they parse, without secrets. */
export function storedDocuments(storage: Storage | null = pageStorage()): Record<string, unknown> {
  const out: Record<string, unknown> = {};
  if (!storage) return out;
  for (let i = 0; i < storage.length; i++) {
    const key = storage.key(i);
    if (key === null || SECRET_KEY.test(key)) continue;
    const value = readable(storage.getItem(key) ?? "");
    out[key] = key === "access-control" ? withoutApiKey(value) : value;
  }
  return out;
}

function withoutApiKey(value: unknown): unknown {
  if (typeof value !== "object" || value === null) return value;
  const doc = value as { state?: unknown };
  if (typeof doc.state !== "object" || doc.state === null) return value;
  const state = { ...(doc.state as Record<string, unknown>) };
  delete state.APIToken;
  return { ...doc, state };
}

export function backupFileName(now = new Date()): string {
  return `tallowmere-backup-${now.toISOString().slice(0, 10)}.json`;
}

/** Downloads the stored documents as one JSON file; what the page holds when storage is refused. */
export function downloadBackup(): void {
  const text = pageStorage() ? JSON.stringify(storedDocuments(), null, 2) : heldDataText();
  downloadTextFile(text, backupFileName());
}
