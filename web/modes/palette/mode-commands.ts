// The fixed head of the "#Tools" group, then one command per built-in mode.
import { defaultMode } from "../../engine/session/session-state";
import { displayName, resetSession } from "../../engine/session/session-lifecycle";
import { PagePath } from "../../shared/constants";
import type { Mode } from "../../engine/records";
import { askForReference } from "../registry/ask-for-reference";
import { withMergedSettings } from "../registry/merged-settings";
import { startWithSeeds } from "../registry/mode-registry";
import { makeUseMarkdownMode } from "../registry/use-markdown-mode";
import type { Command, CommandContext } from "./command";
import { showReferences } from "./reference-commands";
import { startChosenMode } from "./start-mode";

function openExport({ navigate, setIsExporting }: CommandContext): void {
  setIsExporting?.(true);
  // The dialog lives on the chat page; the flag opens it there once the page is drawn.
  if (window.location.pathname !== PagePath.Chat) navigate?.(PagePath.Chat);
}

export function fixedToolCommands(): Command[] {
  return [
    { id: "use-default-AI", label: "Use AI", func: (c) => c.activateMode?.(withMergedSettings(defaultMode)) },
    { id: "see-reference", label: "See reference", func: () => showReferences("See reference") },
    {
      id: "edit-reference",
      label: "Edit reference",
      func: () => {
        showReferences("Edit reference");
        askForReference();
      },
    },
    { id: "use-markdown", label: "⬇️ Use Markdown", func: (c) => c.activateMode?.(makeUseMarkdownMode()) },
    { id: "export", label: "Export", func: openExport },
    { id: "reset-session", label: "Reset session", func: () => resetSession() },
  ];
}

/** One command per mode; the merge happens when chosen, so it follows the current global settings. */
export function modeCommands(modes: readonly Mode[]): Command[] {
  return modes.map((mode) => ({
    id: mode.id,
    label: displayName(mode),
    func: (c) => startWithSeeds(withMergedSettings(mode), (ready) => startChosenMode(c, ready)),
  }));
}
