// The built-in modes of the page, registered once while the entry module loads.
import { Locale } from "../../shared/locales/locale";
import { toast } from "../../shared/ui/toast";
import { sharedChunk } from "../../shared/utils/chunk-load";
import type { Mode } from "../../engine/records";
import { basicModes } from "./basic-modes";
import { codingModes } from "./coding-modes";
import { personaModes } from "./persona-modes";
import { promptEngineeringModes } from "./prompt-engineering-modes";
import { startupModes } from "./startup-modes";
import { toolModes, writerMode } from "./tool-modes";
import { scoreKeepingModes } from "../games/score-keeping-modes";

export class ModeRegistry {
  readonly modes = new Map<string, Mode>();

  /** Registers a copy marked built-in; a later mode with the same id takes the earlier one's place. */
  add(mode: Mode): Mode {
    const copy: Mode = { ...mode, builtin: true };
    this.modes.set(copy.id, copy);
    return copy;
  }

  get(id: string | null | undefined): Mode | undefined {
    if (!id) return undefined;
    return this.modes.get(id);
  }
}

export const modeRegistry = new ModeRegistry();

/** The registered copies in registration order; the same objects the registry holds. */
export const builtinModes: Mode[] = [];

/** The modes in the order they are offered, made afresh (seed messages of the factory included). */
function allBuiltinModes(): Mode[] {
  return [
    ...personaModes(),
    ...basicModes(),
    ...toolModes(),
    writerMode(),
    ...startupModes(),
    ...codingModes(),
    ...promptEngineeringModes(),
    ...scoreKeepingModes,
  ];
}

// The seed texts are most of the registry's text, so they come in a chunk of their own.
const loadSeeds = sharedChunk(async () => {
  const { contextSeeds } = await import("./seeds/context-seeds");
  const seeds = contextSeeds();
  for (const mode of builtinModes) if (seeds[mode.id]) mode.context = seeds[mode.id];
});

/**
 * Fills the registry and `builtinModes` once; later calls change nothing. The seed texts start
 * loading here and land on the registered modes.
 */
export function registerBuiltinModes(): Mode[] {
  if (builtinModes.length > 0) return builtinModes;
  for (const mode of allBuiltinModes()) builtinModes.push(modeRegistry.add(mode));
  // A failure is told to whoever starts a seeding mode, which loads them again.
  loadSeeds().catch((error: unknown) => console.error("[Modes] Seed messages failed to load:", error));
  return builtinModes;
}

/**
 * Starts a mode once it carries what it starts with. A built-in mode that starts by copying its
 * seeds (one without `onActivate`) and has none yet (its copy was made before they came) waits
 * for them; when they cannot be loaded the user is told and nothing starts.
 */
export function startWithSeeds(mode: Mode, start: (mode: Mode) => void): void {
  if (!mode.builtin || mode.onActivate || mode.context?.length) {
    start(mode);
    return;
  }
  loadSeeds().then(
    () => start({ ...mode, context: modeRegistry.get(mode.id)?.context ?? mode.context }),
    () => toast(Locale.Notices.ChunkFailed),
  );
}
