// Modes as files: "modes.json" of the listed user modes, one mode from the editor, and import.
import { DataFile, PersistKey } from "../../shared/constants";
import { Locale } from "../../shared/locales/locale";
import { toast } from "../../shared/ui/toast";
import { FileTooLargeError, pickJsonFile, saveTextFile } from "../../shared/utils/files";
import type { Mode } from "../../engine/records";
import { displayName } from "../../engine/session/session-lifecycle";
import { isUnsaved } from "../../engine/stored/storage-health";
import { MAX_IMPORT_LENGTH, readModesFile, type ImportReading } from "./mode-import";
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

/** What the user is told about one import. */
export function importNotice(reading: ImportReading): string {
  const texts = Locale.Notices.ModeImport;
  if (!reading.ok) {
    if (reading.reason === "too-large") return texts.TooLarge;
    if (reading.reason === "not-json") return texts.NotJson;
    return texts.NoModes;
  }
  return texts.Imported(reading.modes.length, reading.skipped);
}

/** What the user is told when the imported modes are in the page but storage refused them. */
export function notKeptNotice(added: number): string {
  return Locale.Notices.ModeImport.NotKept(added);
}

/** Adds the file's well-formed modes in one store update and reports the counts. */
export function importModesText(text: string): ImportReading {
  const reading = readModesFile(text);
  if (reading.ok && reading.modes.length > 0) {
    useModeStore.getState().createMany(reading.modes);
    // The store writes itself at once; a refused write leaves the document older than the page.
    if (isUnsaved(PersistKey.Mode)) {
      toast(notKeptNotice(reading.modes.length));
      return reading;
    }
  }
  toast(importNotice(reading));
  return reading;
}

// A file past this many bytes holds more characters than a modes file may: refused unread.
const MAX_IMPORT_BYTES = MAX_IMPORT_LENGTH * 3;

export async function importModes(): Promise<void> {
  let text: string;
  try {
    text = await pickJsonFile(MAX_IMPORT_BYTES);
  } catch (error) {
    toast(
      error instanceof FileTooLargeError
        ? importNotice({ ok: false, reason: "too-large" })
        : Locale.Notices.ModeImport.Unreadable,
    );
    return;
  }
  importModesText(text);
}
