// Reading a modes file: one mode object or a list of them. Entries without a usable name are
// skipped; the rest keep only their well-formed fields (mode-checks).
import type { Mode } from "../../engine/records";
import { checkModeFields, isFields } from "./mode-checks";

// Far above any real file of modes, and about what local storage could hold at all.
export const MAX_IMPORT_LENGTH = 5 * 1024 * 1024;

export type ImportRefusal = "too-large" | "not-json" | "no-modes";

export type ImportReading =
  { ok: true; modes: Omit<Mode, "id">[]; skipped: number } | { ok: false; reason: ImportRefusal };

export function readModesFile(text: string): ImportReading {
  if (text.length > MAX_IMPORT_LENGTH) return { ok: false, reason: "too-large" };
  let parsed: unknown;
  try {
    parsed = JSON.parse(text);
  } catch {
    return { ok: false, reason: "not-json" };
  }
  const entries = Array.isArray(parsed) ? parsed : isFields(parsed) ? [parsed] : null;
  if (!entries) return { ok: false, reason: "no-modes" };
  const modes: Omit<Mode, "id">[] = [];
  for (const entry of entries) {
    const fields = isFields(entry) ? checkModeFields(entry, false) : null;
    if (fields?.name) modes.push(fields);
  }
  return { ok: true, modes, skipped: entries.length - modes.length };
}
