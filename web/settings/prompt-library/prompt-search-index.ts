// The fuzzy index over prompt titles: the user's prompts first, then a built-in list (empty here).
import Fuse from "fuse.js";
import type { Prompt } from "./prompt";

const options = { keys: ["title"] };

export class PromptSearchIndex {
  userEngine = new Fuse<Prompt>([], options);
  builtinEngine = new Fuse<Prompt>([], options);
  builtinPrompts: Prompt[] = [];
  allPrompts: Prompt[] = [];
  count = { builtin: 0 };
  ready = false;

  /** Fills both engines; only the first call counts. */
  init(builtinPrompts: Prompt[], userPrompts: Prompt[]): void {
    if (this.ready) return;
    this.ready = true;
    this.allPrompts = [...userPrompts, ...builtinPrompts];
    this.builtinPrompts = [...builtinPrompts];
    this.count.builtin = builtinPrompts.length;
    this.userEngine.setCollection(userPrompts);
    this.builtinEngine.setCollection(builtinPrompts);
  }

  add(prompt: Prompt): void {
    this.userEngine.add(prompt);
  }

  remove(id: string): void {
    this.userEngine.remove((prompt) => prompt.id === id);
  }

  search(text: string): Prompt[] {
    const user = this.userEngine.search(text).map((hit) => hit.item);
    const builtin = this.builtinEngine.search(text).map((hit) => hit.item);
    return [...user, ...builtin];
  }
}

export const promptSearchIndex = new PromptSearchIndex();
