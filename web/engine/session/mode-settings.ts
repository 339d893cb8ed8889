// The rule by which a mode's own model settings lie over the global ones when a session starts in it.
import type { AIModelSettings, Mode } from "../records";

/** A copy of the mode whose settings are the global ones with the mode's own set fields over them. */
export function mergeModeSettings(mode: Mode, global: AIModelSettings): Mode {
  const own: AIModelSettings = {};
  for (const [key, value] of Object.entries(mode.AIModelSettings ?? {}))
    if (value !== undefined) (own as Record<string, unknown>)[key] = value;
  return { ...mode, AIModelSettings: { ...global, ...own } };
}
