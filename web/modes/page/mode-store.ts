// The user's own modes ("mode-store"), in the order they were made. The stored document is
// outside input: it is read through the same checks as an imported file (mode-repair).
import { PersistKey } from "../../shared/constants";
import { currentLanguage } from "../../shared/locales/language";
import { makePersistedStore } from "../../engine/stored/persist";
import { deepClone, getDefaultTopic, newId, type Mode } from "../../engine/records";
import { useConfigStore } from "../../engine/stores/config-store";
import { builtinModes, registerBuiltinModes } from "../registry/mode-registry";
import { withMergedSettings } from "../registry/merged-settings";
import { isFields } from "./mode-checks";
import { repairModeState } from "./mode-repair";

// The page lists the built-in modes; registering them twice changes nothing.
registerBuiltinModes();

export const MODE_STORE_VERSION = 3.1;

export interface ModeState {
  modes: Record<string, Mode>;
}

export interface ModeActions {
  create: (fields?: Partial<Mode>) => Mode;
  /** Adds every mode in one store update, so a whole import is one write. */
  createMany: (list: ReadonlyArray<Partial<Mode>>) => Mode[];
  updateMode: (id: string, mutator: (mode: Mode) => void) => void;
  delete: (id: string) => void;
  get: (id?: string | null) => Mode | undefined;
  getAll: () => Mode[];
}

/** The fields of a new mode; the passed fields go over them and the new id over both. */
export function newModeDefaults(): Omit<Mode, "id"> {
  return {
    avatar: "gpt-bot",
    name: getDefaultTopic(),
    context: [],
    useGlobalConfig: true,
    AIModelSettings: { ...useConfigStore.getState().AIModelSettings },
    lang: currentLanguage(),
  };
}

function made(fields: Partial<Mode> = {}): Mode {
  return { ...newModeDefaults(), ...fields, id: newId() };
}

// The user modes of a stored map, in their order, worked out once per map. An edit makes the new
// map's list from the old one's by replacing the one mode, so a key typed in the editor costs no
// pass over thousands of modes.
const listOf = new WeakMap<Record<string, Mode>, Mode[]>();

function userModes(modes: Record<string, Mode>): Mode[] {
  let list = listOf.get(modes);
  if (!list) {
    list = Object.values(modes);
    listOf.set(modes, list);
  }
  return list;
}

function replacedIn(before: Record<string, Mode>, after: Record<string, Mode>, old: Mode, edited: Mode): void {
  const list = listOf.get(before);
  const at = list ? list.indexOf(old) : -1;
  if (!list || at < 0) return;
  const next = list.slice();
  next[at] = edited;
  listOf.set(after, next);
}

// A document of another version is taken over through a JSON copy; the repair checks it as any.
function migrate(stored: unknown): ModeState {
  return (isFields(stored) ? deepClone(stored) : {}) as unknown as ModeState;
}

export const useModeStore = makePersistedStore<ModeState, ModeActions>(
  { modes: {} },
  (set, get) => {
    const own = (id?: string | null): Mode | undefined => {
      const { modes } = get();
      return id && Object.hasOwn(modes, id) ? modes[id] : undefined;
    };
    return {
      create: (fields) => get().createMany([fields ?? {}])[0],
      createMany: (list) => {
        const added = list.map(made);
        const modes = { ...get().modes };
        for (const mode of added) modes[mode.id] = mode;
        set({ modes, lastUpdateTime: Date.now() });
        return added;
      },
      updateMode: (id, mutator) => {
        const mode = own(id);
        if (!mode) return;
        const copy = { ...mode };
        mutator(copy);
        const before = get().modes;
        const modes = { ...before, [id]: copy };
        replacedIn(before, modes, mode, copy);
        set({ modes, lastUpdateTime: Date.now() });
      },
      delete: (id) => {
        if (!own(id)) return;
        const modes = { ...get().modes };
        delete modes[id];
        set({ modes, lastUpdateTime: Date.now() });
      },
      get: own,
      getAll: () => {
        const user = userModes(get().modes);
        if (useConfigStore.getState().hideBuiltinModes) return [...user];
        const global = useConfigStore.getState().AIModelSettings;
        return [...user, ...builtinModes.map((mode) => withMergedSettings(mode, global))];
      },
    };
  },
  { name: PersistKey.Mode, version: MODE_STORE_VERSION, migrate, repair: repairModeState },
);
