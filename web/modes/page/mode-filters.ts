import { Locale } from "../../shared/locales/locale";
import type { Mode } from "../../engine/records";
import { displayName } from "../../engine/session/session-lifecycle";

/** The language filter of the input's text: none for an empty text or "All Languages". */
export function languageFilter(input: string): string | null {
  return input === "" || input === Locale.Settings.Lang.All ? null : input;
}

export function byLanguage(modes: readonly Mode[], filter: string | null): readonly Mode[] {
  return filter === null ? modes : modes.filter((mode) => mode.lang === filter);
}

/** Modes whose display name holds the text, in any letter case; all of them for an empty text. */
export function searchModes(modes: readonly Mode[], text: string): readonly Mode[] {
  if (!text) return modes;
  const wanted = text.toLowerCase();
  return modes.filter((mode) => displayName(mode).toLowerCase().includes(wanted));
}
