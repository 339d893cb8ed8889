import type { AIModelSettings, Mode } from "../../engine/records";
import { mergeModeSettings } from "../../engine/session/mode-settings";
import { useConfigStore } from "../../engine/stores/config-store";

/**
 * The copy of a mode that is started wherever a mode starts: the global model settings with the
 * mode's own over them. The mode itself is never changed.
 */
export function withMergedSettings(
  mode: Mode,
  global: AIModelSettings = useConfigStore.getState().AIModelSettings,
): Mode {
  return mergeModeSettings(mode, global);
}
