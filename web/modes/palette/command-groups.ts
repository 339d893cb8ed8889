// The palette's commands, built once while the entry module loads, after the locale, the session
// store and the mode registry exist: labels are read from the locale at that moment.
import { builtinModes } from "../registry/mode-registry";
import { chatCommands } from "./chat-commands";
import type { CommandGroup } from "./command";
import { promptCommands } from "./prompt-catalogue-commands";
import { systemCommands } from "./system-commands";
import { textToolCommands } from "./text-tool-commands";
import { fixedToolCommands, modeCommands } from "./mode-commands";

/** "#System", "#Chat", "#Tools", then the prompts (a second "#Chat", shown merged into the first). */
export const commandGroups: CommandGroup[] = [];

/** Fills `commandGroups` once; later calls change nothing. */
export function buildCommandGroups(): CommandGroup[] {
  if (commandGroups.length > 0) return commandGroups;
  commandGroups.push(
    systemCommands(),
    chatCommands(),
    { group: "#Tools", commands: [...fixedToolCommands(), ...modeCommands(builtinModes), ...textToolCommands()] },
    promptCommands(),
  );
  return commandGroups;
}
