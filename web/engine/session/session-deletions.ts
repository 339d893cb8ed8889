// The record of deleted sessions and messages that the "chat-store" document carries, so that two
// open copies of the page can tell "the other copy deleted it" from "the other copy had not seen it
// yet": a record missing from the other copy's document is kept unless a deletion of it is
// recorded. Every change a copy makes is compared with the state before it; what it removed is
// recorded as deleted with the time, what it put back (an undo) as brought back. A deletion gives
// way to a version of the session that the deleting copy never held, so work done at the same
// moment in another copy stays; the text of a reply that was still coming in when the session was
// deleted is no such work: its later pieces are written nowhere, as in one copy. Entries are
// dropped a day after their last change: by then every open copy has long taken them in.
import { listedText } from "../stored/document-text";
import { isRecord, mapOf, num, recordOf, listOf, text, DROP, type Repairer } from "../stored/repair";
import type { Message, Session } from "../records";
import { isUnendedReply } from "../reply/reply-states";

/** One record's deletion: when, when it was brought back (if after that), and for a session the
 * fingerprints of the versions of it that the deleting copy held, taken without the text and state
 * of the replies (by message id) that were still coming in then. */
export interface Deleted {
  at: number;
  back?: number;
  seen?: string[];
  replies?: string[];
}

export interface Deletions {
  sessions: Record<string, Deleted>;
  /** By session id, then message id. */
  messages: Record<string, Record<string, Deleted>>;
}

export const NO_DELETIONS: Deletions = { sessions: {}, messages: {} };

export const DELETION_LIFE_MS = 24 * 3_600_000;
// A session's fingerprints from several deletions and merges; the newest few are what matters.
const MAX_SEEN = 6;

export function isDeleted(entry: Deleted | undefined): boolean {
  return entry !== undefined && entry.at > (entry.back ?? 0);
}

/** A short fingerprint of a record's stored text: two 32-bit multiplicative hashes side by side. */
export function fingerprint(record: object): string {
  const textOf = listedText(record);
  let h1 = 0x811c9dc5;
  let h2 = 0x9e3779b1;
  for (let i = 0; i < textOf.length; i++) {
    const c = textOf.charCodeAt(i);
    h1 = Math.imul(h1 ^ c, 0x01000193);
    h2 = Math.imul(h2 ^ c, 0x5bd1e995);
    h2 ^= h2 >>> 15;
  }
  return (h1 >>> 0).toString(36) + "." + (h2 >>> 0).toString(36);
}

// What a reply's request writes into its message.
const REPLY_MEMBERS = ["content", "streaming", "isError"] as const;

/**
 * The fingerprint of a version of a deleted session, as its deletion compares them: without what
 * the replies it names write, so that their later pieces are the version the deleting copy held.
 */
export function versionFingerprint(session: Session, replies: readonly string[] | undefined): string {
  if (!replies?.length || !Array.isArray(session.messages)) return fingerprint(session);
  const masked = new Set(replies);
  const messages = session.messages.map((message) => {
    if (typeof message !== "object" || message === null || !masked.has(message.id)) return message;
    const out: Record<string, unknown> = { ...message };
    for (const key of REPLY_MEMBERS) delete out[key];
    return out as unknown as Message;
  });
  return fingerprint({ ...session, messages });
}

// The replies still coming in, in any of the versions.
function unendedReplies(versions: readonly Session[]): string[] {
  const ids = new Set<string>();
  for (const session of versions)
    for (const message of Array.isArray(session.messages) ? session.messages : [])
      if (typeof message === "object" && message !== null && isUnendedReply(message)) ids.add(message.id);
  return [...ids];
}

function deletedNow(entry: Deleted | undefined, now: number, versions?: readonly Session[]): Deleted {
  const at = Math.max(now, (entry?.back ?? 0) + 1, entry?.at ?? 0);
  const replies = versions ? unendedReplies(versions) : [];
  const seen = versions ? [...new Set(versions.map((v) => versionFingerprint(v, replies)))] : undefined;
  return {
    at,
    ...(entry?.back !== undefined ? { back: entry.back } : {}),
    ...(seen ? { seen } : {}),
    ...(replies.length > 0 ? { replies } : {}),
  };
}

function broughtBack(entry: Deleted, now: number): Deleted {
  return { ...entry, back: Math.max(now, entry.at + 1) };
}

/**
 * Both sides' entries: the later deletion, the later return, every fingerprint (newest first) and
 * every reply left out of them. A fingerprint taken without fewer replies matches no version
 * then, and the session gives way: what is kept is never less.
 */
function mergeEntry(a: Deleted | undefined, b: Deleted | undefined): Deleted | undefined {
  if (!a || a === b) return b ?? a;
  if (!b) return a;
  const back = Math.max(a.back ?? 0, b.back ?? 0);
  const seen = [...new Set([...(a.seen ?? []), ...(b.seen ?? [])])].slice(-MAX_SEEN);
  const replies = [...new Set([...(a.replies ?? []), ...(b.replies ?? [])])];
  return {
    at: Math.max(a.at, b.at),
    ...(back > 0 ? { back } : {}),
    ...(seen.length > 0 ? { seen } : {}),
    ...(replies.length > 0 ? { replies } : {}),
  };
}

function sameEntry(a: Deleted | undefined, b: Deleted | undefined): boolean {
  return (
    a === b ||
    (a !== undefined &&
      b !== undefined &&
      a.at === b.at &&
      a.back === b.back &&
      (a.seen ?? []).join() === (b.seen ?? []).join() &&
      (a.replies ?? []).join() === (b.replies ?? []).join())
  );
}

function mergeEntries(
  a: Record<string, Deleted>,
  b: Record<string, Deleted>,
): { value: Record<string, Deleted>; aLacks: boolean; bLacks: boolean } {
  if (a === b) return { value: a, aLacks: false, bLacks: false };
  const value: Record<string, Deleted> = {};
  let aLacks = false;
  let bLacks = false;
  for (const key of new Set([...Object.keys(a), ...Object.keys(b)])) {
    const merged = mergeEntry(a[key], b[key])!;
    value[key] = merged;
    if (!sameEntry(merged, a[key])) aLacks = true;
    if (!sameEntry(merged, b[key])) bLacks = true;
  }
  return { value: aLacks ? (bLacks ? value : b) : a, aLacks, bLacks };
}

/** Both documents' deletions together; `theirsLacks` when ours hold one theirs does not. */
export function mergeDeletions(ours: Deletions, theirs: Deletions): { value: Deletions; theirsLacks: boolean } {
  const sessions = mergeEntries(ours.sessions, theirs.sessions);
  let theirsLacks = sessions.bLacks;
  let messages = ours.messages;
  if (ours.messages !== theirs.messages) {
    const out: Record<string, Record<string, Deleted>> = {};
    let oursLack = false;
    for (const key of new Set([...Object.keys(ours.messages), ...Object.keys(theirs.messages)])) {
      const merged = mergeEntries(ours.messages[key] ?? {}, theirs.messages[key] ?? {});
      out[key] = merged.value;
      if (merged.aLacks || !(key in ours.messages)) oursLack = true;
      if (merged.bLacks || !(key in theirs.messages)) theirsLacks = true;
    }
    messages = oursLack ? out : ours.messages;
  }
  const value =
    sessions.value === ours.sessions && messages === ours.messages ? ours : { sessions: sessions.value, messages };
  return { value, theirsLacks };
}

function pruneEntries(entries: Record<string, Deleted>, before: number): Record<string, Deleted> {
  let out: Record<string, Deleted> | null = null;
  for (const [key, entry] of Object.entries(entries)) {
    if (Math.max(entry.at, entry.back ?? 0) >= before) continue;
    out ??= { ...entries };
    delete out[key];
  }
  return out ?? entries;
}

/** Without the entries that last changed more than a day before `now`; the same object when none. */
export function pruneDeletions(deletions: Deletions, now: number): Deletions {
  const before = now - DELETION_LIFE_MS;
  const sessions = pruneEntries(deletions.sessions, before);
  let messages: Record<string, Record<string, Deleted>> | null = null;
  for (const [key, entries] of Object.entries(deletions.messages)) {
    const kept = pruneEntries(entries, before);
    if (kept === entries) continue;
    messages ??= { ...deletions.messages };
    if (Object.keys(kept).length === 0) delete messages[key];
    else messages[key] = kept;
  }
  if (sessions === deletions.sessions && !messages) return deletions;
  return { sessions, messages: messages ?? deletions.messages };
}

// ---- what one change of this copy deleted or brought back ----

function ids(list: readonly { id: string }[]): Set<string> {
  return new Set(list.map((item) => item.id));
}

// Message lists mostly change in place (a streamed piece) or at their end (a send): those keep
// every id, which is seen without building sets.
function keepsEveryId(before: readonly Message[], after: readonly Message[]): boolean {
  if (after.length < before.length) return false;
  for (let i = 0; i < before.length; i++) if (before[i] !== after[i] && before[i].id !== after[i].id) return false;
  return true;
}

function changedMessages(
  before: readonly Message[],
  after: readonly Message[],
  entries: Record<string, Deleted>,
  now: number,
): Record<string, Deleted> | null {
  let out: Record<string, Deleted> | null = null;
  const set = (id: string, entry: Deleted) => {
    out ??= { ...entries };
    out[id] = entry;
  };
  const returns = (message: Message) => {
    if (isDeleted(entries[message.id])) set(message.id, broughtBack(entries[message.id], now));
  };
  if (keepsEveryId(before, after)) {
    // Only the messages added at the end can be ones brought back.
    if (Object.keys(entries).length > 0) for (let i = before.length; i < after.length; i++) returns(after[i]);
    return out;
  }
  const kept = ids(after);
  for (const message of before)
    if (!kept.has(message.id) && !isDeleted(entries[message.id])) set(message.id, deletedNow(entries[message.id], now));
  const had = ids(before);
  for (const message of after) if (!had.has(message.id)) returns(message);
  return out;
}

/**
 * The deletions with what the change from `before` to `after` removed or brought back. A removal
 * that `deletions` already holds (a merge applying another copy's deletion) is not recorded again.
 * `stored` gives the version of a session in the document as this copy last knew it.
 */
export function recordChange(
  before: readonly Session[],
  after: readonly Session[],
  deletions: Deletions,
  now: number,
  stored: (id: string) => Session | undefined = () => undefined,
): Deletions {
  if (before === after) return deletions;
  let sessions: Record<string, Deleted> | null = null;
  let messages: Record<string, Record<string, Deleted>> | null = null;
  const setSession = (id: string, entry: Deleted) => {
    sessions ??= { ...deletions.sessions };
    sessions[id] = entry;
  };
  const beforeById = new Map(before.map((s) => [s.id, s]));
  const afterIds = ids(after);
  for (const session of before) {
    if (afterIds.has(session.id) || isDeleted(deletions.sessions[session.id])) continue;
    const versions = [session, stored(session.id)].filter((s): s is Session => s !== undefined);
    setSession(session.id, deletedNow(deletions.sessions[session.id], now, versions));
  }
  for (const session of after) {
    const previous = beforeById.get(session.id);
    if (!previous) {
      const entry = deletions.sessions[session.id];
      if (isDeleted(entry)) setSession(session.id, broughtBack(entry!, now));
    }
    if (previous?.messages === session.messages) continue;
    const entries = deletions.messages[session.id] ?? {};
    const changed = changedMessages(previous?.messages ?? [], session.messages, entries, now);
    if (!changed) continue;
    messages ??= { ...deletions.messages };
    messages[session.id] = changed;
  }
  if (!sessions && !messages) return deletions;
  return pruneDeletions({ sessions: sessions ?? deletions.sessions, messages: messages ?? deletions.messages }, now);
}

// ---- the stored form ----

const entry = recordOf<Deleted>({ at: num, back: num, seen: listOf(text), replies: listOf(text) }, ["at"]);
const entries = mapOf((value, damage) => entry(value, damage));

/** Repair of a stored record of deletions: entries that do not fit are dropped one by one. */
export const storedDeletions: Repairer<Deletions> = (value, damage) => {
  if (!isRecord(value)) return damage.note(value);
  const sessions = entries(value.sessions ?? {}, damage);
  const messages = mapOf((inner, d) => entries(inner, d))(value.messages ?? {}, damage);
  const out = {
    sessions: sessions === DROP ? {} : sessions,
    messages: messages === DROP ? {} : messages,
  };
  return out.sessions === value.sessions && out.messages === value.messages ? (value as unknown as Deletions) : out;
};
