// The user's prompt record and what a stored "prompt-store" state must hold for the page to read it.
import { newId } from "../../engine/records";
import {
  bool,
  Damage,
  DROP,
  isRecord,
  mapOf,
  num,
  recordOf,
  repairMembers,
  text,
  type Repaired,
} from "../../engine/stored/repair";

export interface Prompt {
  id: string;
  title: string;
  content: string;
  isUser: boolean;
}

const promptRecord = recordOf<Partial<Prompt>>({ id: text, title: text, content: text, isUser: bool }, [
  "title",
  "content",
]);

/**
 * A stored entry as a prompt whose id is its key, so that reading, editing and deleting all find
 * it. A missing id or user mark is filled in; an entry that names another id (a second entry of
 * an id stored elsewhere) is dropped.
 */
function storedPrompt(value: unknown, damage: Damage, key: string): Prompt | typeof DROP {
  const prompt = promptRecord(value, damage);
  if (prompt === DROP) return DROP;
  if (prompt.id !== undefined && prompt.id !== key) return damage.note(value);
  if (prompt.id !== undefined && prompt.isUser !== undefined) return prompt as Prompt;
  damage.note(value);
  return { id: key, title: prompt.title!, content: prompt.content!, isUser: prompt.isUser ?? true };
}

// An older form held the prompts as a list: each becomes an entry under its own id (a fresh one
// when it has none); a second entry of the same id is dropped.
function keyedList(list: unknown[], damage: Damage): Record<string, unknown> {
  damage.note(list);
  const byId = new Map<string, unknown>();
  for (const entry of list) {
    const id = isRecord(entry) && typeof entry.id === "string" && entry.id ? entry.id : newId();
    if (byId.has(id)) damage.note(entry);
    else byId.set(id, isRecord(entry) ? { ...entry, id } : entry);
  }
  // fromEntries makes own members, so an id such as "__proto__" stays an ordinary key.
  return Object.fromEntries(byId);
}

const promptMap = mapOf(storedPrompt);

const shape = {
  counter: num,
  prompts: (value: unknown, damage: Damage) =>
    promptMap(Array.isArray(value) ? keyedList(value, damage) : value, damage),
  lastUpdateTime: num,
};

/** Keeps the prompts that fit; what is dropped or mended is reported for the backup. */
export function repairPromptState(state: Record<string, unknown>): Repaired {
  return repairMembers(state, shape);
}
