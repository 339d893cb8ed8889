// What a stored "chat-store" state must hold for the page to read it: sessions and messages that
// do not fit are dropped one by one, and the active index is brought back onto a kept session.
import {
  anyRecord,
  anything,
  bool,
  DROP,
  Damage,
  int,
  listOf,
  nullOr,
  num,
  oneOf,
  orDefault,
  recordOf,
  text,
  type Repaired,
  type Repairer,
} from "../stored/repair";
import { newId } from "../records";
import { modelSettings } from "../stores/stored-shapes";
import { storedDeletions } from "./session-deletions";

const messageMembers = recordOf<Record<string, unknown>>(
  {
    id: text,
    time: orDefault(text, () => ""),
    role: oneOf(["user", "assistant", "system"]),
    content: text,
    streaming: bool,
    isError: bool,
    mode: text,
    deleted: bool,
  },
  ["role", "content"],
);

// A message is found by its id: one stored without a usable id keeps its text under a fresh one.
const message: Repairer<Record<string, unknown>> = (value, damage) => {
  const fixed = messageMembers(value, damage);
  if (fixed === DROP || typeof fixed.id === "string") return fixed;
  return { ...fixed, id: newId() };
};

const seed = recordOf({ id: text, role: oneOf(["user", "assistant", "system"]), content: text }, ["role", "content"]);

const mode = recordOf(
  {
    id: text,
    name: text,
    avatar: text,
    context: listOf(seed),
    AIModelSettings: modelSettings,
    lang: text,
    builtin: bool,
    useGlobalConfig: bool,
  },
  ["id"],
);

const session = recordOf(
  {
    id: text,
    topic: orDefault(text, () => ""),
    memory: orDefault(text, () => ""),
    messages: listOf(message),
    stats: orDefault(anyRecord, () => ({ tokenCount: 0, wordCount: 0, charCount: 0 })),
    hasUserScrolled: orDefault(bool, () => false),
    lastUpdate: orDefault(num, () => 0),
    summarizedUntil: orDefault(int, () => 0),
    status: orDefault(listOf(recordOf({ text, style: anyRecord }, ["text"])), () => []),
    references: orDefault(text, () => ""),
    mode,
    store: orDefault(anyRecord, () => ({})),
    contextStart: int,
  },
  ["messages"],
);

const optionConfig = recordOf(
  { prompt: text, options: listOf(recordOf({ id: text, display: text, emphasize: bool }, ["display"])) },
  ["options"],
);
const numberConfig = recordOf({ prompt: text }, []);

const members = recordOf<Record<string, unknown>>({
  activeSessionIndex: int,
  inputRef: anything,
  scrollRef: anything,
  showOptionControl: bool,
  optionConfig: nullOr(optionConfig),
  showNumberControl: bool,
  numberConfig: nullOr(numberConfig),
  lastUpdateTime: num,
  deletions: storedDeletions,
});

/** Keeps what fits; the active session stays the one it was when it is kept, else its neighbour. */
export function repairSessionState(state: Record<string, unknown>): Repaired {
  const damage = new Damage();
  const repaired = members(state, damage);
  const out: Record<string, unknown> = repaired === DROP ? {} : { ...repaired };
  if (state.sessions === undefined) return { state: out, rejected: damage.rejected };

  const stored: unknown[] = Array.isArray(state.sessions) ? state.sessions : [];
  if (!Array.isArray(state.sessions)) damage.note(state.sessions);
  const active = typeof out.activeSessionIndex === "number" ? out.activeSessionIndex : 0;
  const kept: unknown[] = [];
  let keptActive = -1;
  const ids = new Set<string>();
  stored.forEach((entry, i) => {
    let fixed = session(entry, damage);
    if (fixed === DROP) return;
    // A session is found by its id: one without a usable id, or with another's, gets a fresh one.
    const id = (fixed as { id?: unknown }).id;
    if (typeof id !== "string" || ids.has(id)) fixed = { ...(fixed as object), id: newId() };
    ids.add((fixed as { id: string }).id);
    if (i <= active) keptActive = kept.length;
    kept.push(fixed);
  });
  const sound = Array.isArray(state.sessions) && kept.length === stored.length && kept.every((s, i) => s === stored[i]);
  out.sessions = sound ? state.sessions : kept;
  const index = kept.length === 0 ? 0 : Math.min(Math.max(keptActive, 0), kept.length - 1);
  if (out.activeSessionIndex !== undefined && index !== out.activeSessionIndex) {
    damage.note(out.activeSessionIndex);
    out.activeSessionIndex = index;
  }
  return { state: out, rejected: damage.rejected };
}
