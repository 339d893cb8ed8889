// Lets browser tests start a built-in mode as the palette would, in builds made for them only.
import { activateMode, newSession } from "../../engine/session/session-store";
import { textTools } from "../tools/text-tool-list";
import { makeTextToolMode } from "../tools/text-tool-mode";
import { withMergedSettings } from "./merged-settings";
import { builtinSeedsLoaded, modeRegistry, registerBuiltinModes } from "./mode-registry";

export interface BrowserTestModes {
  /** Starts the built-in mode in a new session, or activates it in the current one. */
  start: (id: string, where: "new-session" | "current-session") => Promise<boolean>;
  /** Activates the text tool with this label in the current session. */
  startTextTool: (label: string) => boolean;
}

declare global {
  interface Window {
    __tallowmereModes?: BrowserTestModes;
  }
}

registerBuiltinModes();
window.__tallowmereModes = {
  async start(id, where) {
    await builtinSeedsLoaded();
    const mode = modeRegistry.get(id);
    if (!mode) return false;
    const merged = withMergedSettings(mode);
    if (where === "new-session") newSession(merged);
    else activateMode(merged);
    return true;
  },
  startTextTool(label) {
    const tool = textTools.find((t) => t.label === label);
    if (!tool) return false;
    activateMode(makeTextToolMode(tool));
    return true;
  },
};
