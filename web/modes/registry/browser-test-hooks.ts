// Lets browser tests start a built-in mode as the palette would, in builds made for them only.
import { activateMode, newSession } from "../../engine/session/session-lifecycle";
import { textTools } from "../tools/text-tool-list";
import { makeTextToolMode } from "../tools/text-tool-mode";
import { withMergedSettings } from "./merged-settings";
import { modeRegistry, registerBuiltinModes, startWithSeeds } from "./mode-registry";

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
  start(id, where) {
    const mode = modeRegistry.get(id);
    if (!mode) return Promise.resolve(false);
    return new Promise((resolve) =>
      startWithSeeds(withMergedSettings(mode), (ready) => {
        if (where === "new-session") newSession(ready);
        else activateMode(ready);
        resolve(true);
      }),
    );
  },
  startTextTool(label) {
    const tool = textTools.find((t) => t.label === label);
    if (!tool) return false;
    activateMode(makeTextToolMode(tool));
    return true;
  },
};
