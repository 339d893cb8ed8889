// Modes as files: "modes.json" of the listed user modes, one mode from the editor, and import.
import { DataFile } from "../../app/constants";
import { toast } from "../../app/ui/toast";
import { pickJsonFile, saveTextFile } from "../../app/utils/files";
import type { Mode } from "../../engine/records";
import { displayName } from "../../engine/session/session-store";
import { readModesFile, type ImportReading } from "./mode-import";
import { useModeStore } from "./mode-store";

/** The user modes among the listed ones, as JSON; functions are never written. */
export function modesFileText(listed: readonly Mode[]): string {
  return JSON.stringify(listed.filter((mode) => !mode.builtin));
}

export function exportModes(listed: readonly Mode[]): Promise<void> {
  return saveTextFile(modesFileText(listed), DataFile.Modes);
}

export function downloadMode(mode: Mode): Promise<void> {
  return saveTextFile(JSON.stringify(mode), `${displayName(mode)}.json`);
}

const count = (n: number, one: string, many: string) => `${n} ${n === 1 ? one : many}`;

/** What the user is told about one import. */
export function importNotice(reading: ImportReading): string {
  if (!reading.ok) {
    if (reading.reason === "too-large") return "The file is too large to be a modes file.";
    if (reading.reason === "not-json") return "The file is not a JSON file.";
    return "The file holds no modes.";
  }
  const added = `Imported ${count(reading.modes.length, "mode", "modes")}`;
  return reading.skipped ? `${added}; skipped ${count(reading.skipped, "entry", "entries")}.` : `${added}.`;
}

/** Adds the file's well-formed modes in one store update and reports the counts. */
export function importModesText(text: string): ImportReading {
  const reading = readModesFile(text);
  if (reading.ok && reading.modes.length > 0) useModeStore.getState().createMany(reading.modes);
  toast(importNotice(reading));
  return reading;
}

export async function importModes(): Promise<void> {
  let text: string;
  try {
    text = await pickJsonFile();
  } catch {
    toast("The file could not be read.");
    return;
  }
  importModesText(text);
}
