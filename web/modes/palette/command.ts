// The records of the palette: commands, their groups, and the page operations they run with.
import type { PagePath } from "../../shared/constants";
import type { Mode } from "../../engine/records";

/** The page operations a command may use; a missing member skips that step. */
export interface CommandContext {
  navigate?: (path: PagePath) => void;
  setIsExporting?: (exporting: boolean) => void;
  activateMode?: (mode: Mode) => void;
  setContextStart?: (count: number) => void;
}

export interface Command {
  id: string;
  label: string;
  func: (context: CommandContext) => void;
}

export interface CommandGroup {
  group: string;
  commands: Command[];
}
