// The end of the "#Tools" group: one command per text tool, in menu order, under the tool's label.
import { makeTextToolMode } from "../tools/text-tool-mode";
import { textTools } from "../tools/text-tool-list";
import type { Command } from "./command";
import { startChosenMode } from "./start-mode";

export function textToolCommands(): Command[] {
  return textTools.map((tool) => ({
    id: tool.label,
    label: tool.label,
    func: (c) => startChosenMode(c, makeTextToolMode(tool)),
  }));
}
