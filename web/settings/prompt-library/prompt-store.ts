// The user's prompts ("prompt-store"), read once when the settings module loads; every change
// keeps the search index in step.
import { PersistKey } from "../../shared/constants";
import { makePersistedStore } from "../../engine/stored/persist";
import { deepClone, newId } from "../../engine/records";
import { repairPromptState, type Prompt } from "./prompt";
import { promptSearchIndex } from "./prompt-search-index";

export const PROMPT_STORE_VERSION = 3;

export interface PromptActions {
  add: (prompt: Pick<Prompt, "title" | "content"> & Partial<Prompt>) => string;
  get: (id: string) => Prompt | undefined;
  remove: (id: string) => void;
  getUserPrompts: () => Prompt[];
  updatePrompt: (id: string, change: (prompt: Prompt) => void) => void;
}

// A copy of the map to change: assigning member by member takes half the time of spreading a
// map of thousands of prompts. "__proto__" is defined, not assigned, so it stays an ordinary key.
function copyOf(prompts: Record<string, Prompt>): Record<string, Prompt> {
  const out: Record<string, Prompt> = {};
  for (const key of Object.keys(prompts)) {
    if (key === "__proto__")
      Object.defineProperty(out, key, { value: prompts[key], enumerable: true, writable: true, configurable: true });
    else out[key] = prompts[key];
  }
  return out;
}

const idsOf = new WeakMap<Record<string, Prompt>, string[]>();
let lastIds: string[] = [];

// An edit keeps every id in its place: the new map takes over the old one's ids.
function keepIds(before: Record<string, Prompt>, after: Record<string, Prompt>): void {
  const ids = idsOf.get(before);
  if (ids) idsOf.set(after, ids);
}

interface PromptMembers {
  counter: number;
  prompts: Record<string, Prompt>;
}

export const usePromptStore = makePersistedStore<PromptMembers, PromptActions>(
  { counter: 0, prompts: {} },
  (set, get) => ({
    add: (prompt) => {
      const id = newId();
      const stored: Prompt = { id, title: prompt.title, content: prompt.content, isUser: true };
      set({ prompts: { ...get().prompts, [id]: stored } });
      promptSearchIndex.add(stored);
      return id;
    },
    get: (id) => {
      const prompts = get().prompts;
      return Object.hasOwn(prompts, id) ? prompts[id] : undefined;
    },
    remove: (id) => {
      const prompts = copyOf(get().prompts);
      for (const key of Object.keys(prompts)) if (key === id || prompts[key].id === id) delete prompts[key];
      set({ prompts, counter: get().counter + 1 });
      promptSearchIndex.remove(id);
    },
    getUserPrompts: () => Object.values(get().prompts),
    updatePrompt: (id, change) => {
      const prompt = get().get(id);
      if (!prompt) return;
      promptSearchIndex.remove(id);
      const edited = { ...prompt };
      change(edited);
      // The prompt is stored under its id, so the copy already holds that member to replace.
      const before = get().prompts;
      const prompts = copyOf(before);
      prompts[id] = edited;
      keepIds(before, prompts);
      set({ prompts });
      promptSearchIndex.add(edited);
    },
  }),
  {
    name: PersistKey.Prompt,
    version: PROMPT_STORE_VERSION,
    // A document of another version is taken over through a JSON copy, keeping its prompts.
    migrate: (stored) => deepClone(stored ?? {}) as PromptMembers,
    // A damaged entry costs that entry alone, and is kept under the backup key.
    repair: repairPromptState,
  },
);

promptSearchIndex.init([], usePromptStore.getState().getUserPrompts());

/**
 * The ids of a prompts map, in its order, worked out once per map. While the same prompts are
 * stored (an edit replaces one of them) it is the very same array, so the list dialog and the
 * settings row cost no pass over thousands of prompts for an edit.
 */
export function promptIds(prompts: Record<string, Prompt>): string[] {
  let ids = idsOf.get(prompts);
  if (ids) return ids;
  ids = Object.keys(prompts);
  if (ids.length === lastIds.length && ids.every((id, i) => id === lastIds[i])) ids = lastIds;
  idsOf.set(prompts, ids);
  lastIds = ids;
  return ids;
}
