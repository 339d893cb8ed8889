// The user's prompts ("prompt-store"), read once when the settings module loads; every change
// keeps the search index in step.
import { PersistKey } from "../../app/constants";
import { makePersistedStore } from "../../engine/persist";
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
      const prompts = { ...get().prompts };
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
      set({ prompts: { ...get().prompts, [id]: edited } });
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
