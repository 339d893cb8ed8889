// Built only into the browser tests' page (as /e2e-modes-bridge.js): lets a test start a built-in
// mode or a text tool mode in the active session the way a palette command does.
import { useConfigStore } from "../../engine/stores/config-store";
import { mergeModeSettings } from "../../engine/session/mode-settings";
import { activateMode } from "../../engine/session/session-store";
import { modeRegistry, registerBuiltinModes } from "../registry/mode-registry";
import { textTools } from "../tools/text-tool-list";
import { makeTextToolMode } from "../tools/text-tool-mode";

export interface ModesBridge {
  activateTextTool(label: string): void;
  activateBuiltinMode(id: string): void;
}

const bridge: ModesBridge = {
  activateTextTool(label) {
    const tool = textTools.find((t) => t.label === label);
    if (!tool) throw new Error(`no text tool ${label}`);
    activateMode(makeTextToolMode(tool));
  },
  activateBuiltinMode(id) {
    registerBuiltinModes();
    const mode = modeRegistry.get(id);
    if (!mode) throw new Error(`no built-in mode ${id}`);
    activateMode(mergeModeSettings(mode, useConfigStore.getState().AIModelSettings));
  },
};

(window as unknown as { modesBridge: ModesBridge }).modesBridge = bridge;
