// The user's prompt record and the check that a stored prompt document must pass.
import { isRecord } from "../../engine/persist";
import { newId } from "../../engine/records";

export interface Prompt {
  id: string;
  title: string;
  content: string;
  isUser: boolean;
}

export interface PromptState {
  counter: number;
  prompts: Record<string, Prompt>;
  lastUpdateTime: number;
}

function finiteOr(value: unknown, fallback: number): number {
  return typeof value === "number" && Number.isFinite(value) ? value : fallback;
}

/** One stored entry as a prompt, or null when its title or content is not text. */
function readPrompt(entry: unknown, key: string | null): Prompt | null {
  if (!isRecord(entry) || typeof entry.title !== "string" || typeof entry.content !== "string") return null;
  const id = typeof entry.id === "string" && entry.id ? entry.id : (key ?? newId());
  return { id, title: entry.title, content: entry.content, isUser: typeof entry.isUser === "boolean" ? entry.isUser : true };
}

function samePrompt(a: Prompt, b: unknown): boolean {
  if (!isRecord(b)) return false;
  return Object.keys(b).length === 4 && a.id === b.id && a.title === b.title && a.content === b.content && a.isUser === b.isUser;
}

/**
 * The well-formed part of a stored state: prompts whose title and content are text, a number
 * for the counter. `clean` is false when anything had to be dropped or mended.
 */
export function readStoredPromptState(stored: unknown): { state: PromptState; clean: boolean } {
  const state: Record<string, unknown> = isRecord(stored) ? stored : {};
  const counter = finiteOr(state.counter, 0);
  const lastUpdateTime = finiteOr(state.lastUpdateTime, 0);
  let clean = isRecord(stored) && counter === state.counter && lastUpdateTime === state.lastUpdateTime;
  const source = state.prompts;
  const byId = new Map<string, Prompt>();
  if (isRecord(source) || Array.isArray(source)) {
    const keyed = !Array.isArray(source);
    for (const [key, entry] of Object.entries(source)) {
      const prompt = readPrompt(entry, keyed ? key : null);
      if (!prompt || byId.has(prompt.id) || !keyed || prompt.id !== key || !samePrompt(prompt, entry)) clean = false;
      if (prompt && !byId.has(prompt.id)) byId.set(prompt.id, prompt);
    }
  } else {
    clean = false;
  }
  // fromEntries makes own members, so an id such as "__proto__" stays an ordinary key.
  return { state: { counter, prompts: Object.fromEntries(byId), lastUpdateTime }, clean };
}
