// "Backup data": every stored document of the page, saved to a file; nothing is changed.
// Sign-in tokens and the API key are left out, so the file holds no secret.
import { downloadTextFile } from "./download-file";

const SECRET_KEY = /token/i;

function readable(text: string): unknown {
  try {
    return JSON.parse(text);
  } catch {
    return text;
  }
}

/** The stored entries by key, as JSON values where they parse, without secrets. */
export function storedDocuments(storage: Storage = localStorage): Record<string, unknown> {
  const out: Record<string, unknown> = {};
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

/** Downloads the stored documents as one JSON file. */
export function downloadBackup(): void {
  downloadTextFile(JSON.stringify(storedDocuments(), null, 2), backupFileName());
}
