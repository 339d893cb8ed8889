// Two open copies of the page (tabs, windows, the installed app) share one "chat-store". When the
// other copy writes, this copy merges that document into its own state by session and message id,
// against the latest document this copy knows that the writer had seen as well (copy-ledger.ts),
// else the document as this copy last knew it: what only one side changed is taken from that
// side, what both changed keeps this copy's version member by member. Whether a session or a
// message is gone is read from the deletions both documents record (session-deletions.ts), never
// from its absence: a copy that writes before it has seen the other's latest write lacks what that
// write added, and must not take it away. Which session is active, and the prompts on screen,
// stay this copy's own. The order of a list is the one the side that moved records there chose;
// what neither side's move decides (both moved, or both added in one place at once) is decided by
// the ids alone, so two copies merging each other's lists come to the same order, not each to the
// other's.
//
// A reply's text comes from the one copy that runs its request, and only that copy knows it is
// still running: a copy that loads while another runs it cannot tell a live copy that has not
// written lately from one that was killed, and stops the reply as left behind. So that neither
// loses text:
// - the copy that runs a reply keeps its own text and state of it, whatever the other wrote;
// - a copy's stop of a reply at load is not its own change: while it still shows that stop, any
//   other version the other copy writes replaces it;
// - a reply's text never goes back: a version that holds less of it than this copy's, and is no
//   further on, is one the other copy wrote before it had seen the rest.
import type { Reconcile } from "../stored/reconcile-members";
import { sameJson, sameListed, type StoredState } from "../stored/stored-state";
import type { Message, Session } from "../records";
import { PLACEHOLDER_TEXT } from "../reply/reply-states";
import {
  isDeleted,
  mergeDeletions,
  NO_DELETIONS,
  pruneDeletions,
  type Deleted,
  type Deletions,
  versionFingerprint,
} from "./session-deletions";

/** What this copy knows beyond the documents: of the replies and sessions it holds. */
export interface CopyHolds {
  /** Ids of the replies whose requests run in this copy. */
  running: ReadonlySet<string>;
  /** The stops this copy made of replies it found left running when it loaded, by id. */
  stoppedAtLoad: ReadonlyMap<string, Message>;
  /**
   * Sessions deleted here or elsewhere that this copy holds aside while an undo may bring them
   * back, by id: the replies this copy ran in them went on in these copies.
   */
  held?: ReadonlyMap<string, Session>;
  /** The session this copy made at its start because storage held none. */
  firstSession?: string;
}

const NO_HOLDS: CopyHolds = { running: new Set(), stoppedAtLoad: new Map() };

// What a reply's request writes into its message; the rest of the message is the user's.
const REPLY_MEMBERS = ["content", "streaming", "isError"] as const;

function sameReply(a: Message, b: Message): boolean {
  return REPLY_MEMBERS.every((key) => a[key] === b[key]);
}

/** The message with the reply members of `from`. */
function withReplyOf(message: Message, from: Message): Message {
  const out: Record<string, unknown> = { ...message };
  for (const key of REPLY_MEMBERS) {
    if (key in from) out[key] = from[key];
    else delete out[key];
  }
  return out as unknown as Message;
}

interface Merged<T> {
  value: T;
  /** The value holds something theirs lacks. */
  differs: boolean;
}

type Identified = { id: string };

function byId<T extends Identified>(list: readonly T[]): Map<string, T> | null {
  const map = new Map<string, T>();
  for (const item of list) {
    if (map.has(item.id)) return null;
    map.set(item.id, item);
  }
  return map;
}

// Both sides changed the record: each member is taken from the side that changed it; ours where
// both did.
function mergeMembers<T extends object>(
  base: T | undefined,
  ours: T,
  theirs: T,
  lists: Partial<Record<keyof T, MergeList>> = {},
): Merged<T> {
  const b = (base ?? {}) as Record<string, unknown>;
  const o = ours as Record<string, unknown>;
  const t = theirs as Record<string, unknown>;
  const out: Record<string, unknown> = { ...t };
  let differs = false;
  for (const key of Object.keys(o)) {
    const mergeList = (lists as Record<string, MergeList | undefined>)[key];
    if (mergeList && Array.isArray(o[key]) && Array.isArray(t[key])) {
      const merged = mergeList(
        Array.isArray(b[key]) ? (b[key] as Identified[]) : [],
        o[key] as Identified[],
        t[key] as Identified[],
      );
      out[key] = merged.value;
      differs ||= merged.differs;
      continue;
    }
    if (!(key in t)) {
      // A member only ours holds: kept when we set it, dropped when they removed it.
      if (base === undefined || !sameJson(o[key], b[key])) {
        out[key] = o[key];
        differs = true;
      }
      continue;
    }
    if (base !== undefined && sameJson(o[key], b[key])) continue;
    if (!sameJson(o[key], t[key])) differs = true;
    out[key] = o[key];
  }
  return { value: out as T, differs };
}

// A record that holds a list (a session's messages) is always merged member by member: the side
// that did not change it since `base` may still lack items the other added.
function mergeRecord<T extends object>(
  base: T | undefined,
  ours: T,
  theirs: T,
  lists?: Partial<Record<keyof T, MergeList>>,
): Merged<T> {
  if (sameListed(ours, theirs)) return { value: ours, differs: false };
  if (!lists) {
    if (base !== undefined && (ours === base || sameListed(ours, base))) return { value: theirs, differs: false };
    if (base !== undefined && sameListed(theirs, base)) return { value: ours, differs: true };
  }
  return mergeMembers(base, ours, theirs, lists);
}

// A reply not begun: its placeholder, as the request leaves it before the first piece.
function notBegun(message: Message): boolean {
  return message.streaming === undefined && message.content === PLACEHOLDER_TEXT;
}

// Where both hold a reply, the one further on: any reply over one not begun, an ended reply over
// a streaming one whose text it starts with, a streaming one over another that holds only the
// start of its text. Null when neither is plainly the other's later state.
function laterReply(ours: Message, theirs: Message): "ours" | "theirs" | null {
  if (ours.role !== "assistant" || theirs.role !== "assistant") return null;
  if (typeof ours.content !== "string" || typeof theirs.content !== "string" || ours.content === theirs.content)
    return null;
  if (notBegun(theirs) !== notBegun(ours)) return notBegun(theirs) ? "ours" : "theirs";
  const oursStreams = ours.streaming === true;
  const theirsStreams = theirs.streaming === true;
  if (!theirsStreams && !oursStreams) return null;
  if (theirsStreams && ours.content.startsWith(theirs.content)) return "ours";
  if (oursStreams && theirs.content.startsWith(ours.content)) return "theirs";
  return null;
}

// `stoppedHere` holds the replies this copy stopped at load: another copy's version replaces those.
const mergeMessage =
  (stoppedHere: ReadonlyMap<string, Message>) =>
  (base: Message | undefined, ours: Message, theirs: Message): Merged<Message> => {
    if (sameListed(ours, theirs)) return { value: ours, differs: false };
    const later = stoppedHere.has(ours.id) ? null : laterReply(ours, theirs);
    if (later === null) return mergeRecord(base, ours, theirs);
    // The reply members come from the later one; the rest (a Delete, say) merges as usual.
    const merged = mergeRecord(base, ours, theirs);
    const value = withReplyOf(merged.value, later === "ours" ? ours : theirs);
    return { value, differs: !sameReply(value, theirs) || merged.differs };
  };

type MergeList = (base: Identified[], ours: Identified[], theirs: Identified[]) => Merged<Identified[]>;

function sameSequence(a: readonly string[], b: readonly string[]): boolean {
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
  return true;
}

function sameIds(a: readonly Identified[], b: readonly Identified[]): boolean {
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; i++) if (a[i].id !== b[i].id) return false;
  return true;
}

// The order of the records both sides hold: that of the side that changed it since `base`; where
// both or neither did, the one whose id comes first where they first differ. Either copy, merging
// the other's list into its own, comes to the same order.
function sharedOrder(base: readonly Identified[], ours: string[], theirs: string[]): string[] {
  if (sameSequence(ours, theirs)) return theirs;
  const shared = new Set(ours);
  const baseOrder = base.filter((item) => shared.has(item.id)).map((item) => item.id);
  const inBase = new Set(baseOrder);
  const oursMoved = !sameSequence(
    ours.filter((id) => inBase.has(id)),
    baseOrder,
  );
  const theirsMoved = !sameSequence(
    theirs.filter((id) => inBase.has(id)),
    baseOrder,
  );
  if (oursMoved !== theirsMoved) return oursMoved ? ours : theirs;
  for (let i = 0; i < ours.length; i++) if (ours[i] !== theirs[i]) return ours[i] < theirs[i] ? ours : theirs;
  return theirs;
}

interface Run<T> {
  items: T[];
  /** Records dropped from the result lie between the run and the shared record it follows. */
  afterDropped: boolean;
}

// The records of `list` that are neither shared nor dropped, in runs by the shared record they
// follow there (null: the start of the list).
function runsByAnchor<T extends Identified>(
  list: readonly T[],
  isShared: (id: string) => boolean,
  keep: (item: T) => boolean,
): Map<string | null, Run<T>> {
  const runs = new Map<string | null, Run<T>>();
  let anchor: string | null = null;
  let skipped = false;
  for (const item of list) {
    if (isShared(item.id)) {
      anchor = item.id;
      skipped = false;
      continue;
    }
    if (!keep(item)) {
      skipped = true;
      continue;
    }
    const run = runs.get(anchor);
    if (run) run.items.push(item);
    else runs.set(anchor, { items: [item], afterDropped: skipped });
  }
  return runs;
}

// Of two runs that follow the same record, which goes first: one that follows it directly (what
// replaced dropped records takes their place, what came after them follows), else the one whose
// first id comes first.
function firstOf<T extends Identified>(a: Run<T>, b: Run<T>): Run<T> {
  if (a.afterDropped !== b.afterDropped) return a.afterDropped ? b : a;
  return a.items[0].id < b.items[0].id ? a : b;
}

/**
 * Merges two versions of a list of records with ids. A record either side lacks is kept from the
 * side that holds it, after the record it follows there; `gone` decides, from recorded deletions,
 * which of the records held are dropped. The result does not depend on which side is ours: two
 * copies that merge each other's lists come to one list, in one order.
 */
function mergeList<T extends Identified>(
  mergeItem: (b: T | undefined, o: T, t: T) => Merged<T>,
  gone: (id: string, held: T[]) => boolean,
) {
  return (base: T[], ours: T[], theirs: T[]): Merged<T[]> => {
    const oursById = byId(ours);
    const theirsById = byId(theirs);
    // Ids that repeat cannot be matched: keep ours whole.
    if (!oursById || !theirsById) return { value: ours, differs: !sameJson(ours, theirs) };
    const baseById = byId(base) ?? new Map<string, T>();
    let differs = false;
    const shared = new Map<string, T>();
    const dropped = new Set<string>();
    for (const t of theirs) {
      const o = oursById.get(t.id);
      if (gone(t.id, o ? [o, t] : [t])) {
        dropped.add(t.id);
        continue;
      }
      if (!o) continue;
      const merged = mergeItem(baseById.get(t.id), o, t);
      shared.set(t.id, merged.value);
      differs ||= merged.differs;
    }
    const isShared = (id: string) => shared.has(id);
    // What only theirs holds was checked above; what only ours holds: added here, or not yet seen
    // by the copy that wrote theirs.
    const theirRuns = runsByAnchor(theirs, isShared, (t) => !dropped.has(t.id) && !oursById.has(t.id));
    const ourRuns = runsByAnchor(
      ours,
      isShared,
      (o) => !dropped.has(o.id) && !theirsById.has(o.id) && !gone(o.id, [o]),
    );
    const order = sharedOrder(
      base,
      ours.filter((o) => isShared(o.id)).map((o) => o.id),
      theirs.filter((t) => isShared(t.id)).map((t) => t.id),
    );
    const value: T[] = [];
    const push = (run: Run<T> | undefined) => {
      if (run) for (const item of run.items) value.push(item);
    };
    const place = (anchor: string | null) => {
      const mine = ourRuns.get(anchor);
      const other = theirRuns.get(anchor);
      const first = mine && other ? firstOf(mine, other) : (mine ?? other);
      push(first);
      push(first === mine ? other : mine);
    };
    place(null);
    for (const id of order) {
      value.push(shared.get(id)!);
      place(id);
    }
    return { value, differs: differs || !sameIds(value, theirs) };
  };
}

// A deleted session gives way to a version of it that the deleting copy never held: that version
// holds work done elsewhere at the same moment. It is then brought back, and recorded so. Later
// pieces of a reply that was coming in when it was deleted are not such work.
function sessionMerge(deletions: Deletions, holds: CopyHolds, now: number, broughtBack: Map<string, Deleted>) {
  const mergeMessages = mergeMessage(holds.stoppedAtLoad);
  const gone = (id: string, held: Session[]) => {
    const entry = deletions.sessions[id];
    if (!isDeleted(entry)) return false;
    const seen = new Set(entry!.seen ?? []);
    if (held.every((session) => seen.has(versionFingerprint(session, entry!.replies)))) return true;
    broughtBack.set(id, { ...entry!, back: Math.max(now, entry!.at + 1) });
    return false;
  };
  return mergeList<Session>((b, o, t) => {
    const removed = deletions.messages[t.id];
    const messageGone = (id: string) => isDeleted(removed?.[id]);
    return mergeRecord(b, o, t, { messages: mergeList<Message>(mergeMessages, messageGone) as unknown as MergeList });
  }, gone);
}

// A session the other copy added is taken as it stands, less the messages a deletion removed.
function withoutDeletedMessages(sessions: Session[], deletions: Deletions): Session[] {
  let changed = false;
  const out = sessions.map((session) => {
    const removed = deletions.messages[session.id];
    if (!removed || !Array.isArray(session.messages) || !session.messages.some((m) => isDeleted(removed[m.id])))
      return session;
    changed = true;
    return { ...session, messages: session.messages.filter((m) => !isDeleted(removed[m.id])) };
  });
  return changed ? out : sessions;
}

function deletionsOf(state: StoredState): Deletions {
  const value = state.deletions as Deletions | undefined;
  return value && typeof value === "object" && value.sessions && value.messages ? value : NO_DELETIONS;
}

function sessionsOf(state: StoredState): Session[] {
  return Array.isArray(state.sessions) ? (state.sessions as Session[]) : [];
}

// The sessions with `change` laid over their messages; the same objects where it changes nothing.
function changeMessages(sessions: Session[], change: (message: Message) => Message): Session[] {
  let changed = false;
  const out = sessions.map((session) => {
    if (!Array.isArray(session.messages)) return session;
    let list: Message[] | null = null;
    for (let i = 0; i < session.messages.length; i++) {
      const message = session.messages[i];
      if (typeof message !== "object" || message === null) continue;
      const next = change(message);
      if (next === message) continue;
      list ??= session.messages.slice();
      list[i] = next;
    }
    if (!list) return session;
    changed = true;
    return { ...session, messages: list };
  });
  return changed ? out : sessions;
}

function* messagesIn(sessions: Session[]): Generator<Message> {
  for (const session of sessions) {
    if (!Array.isArray(session.messages)) continue;
    for (const message of session.messages) if (typeof message === "object" && message !== null) yield message;
  }
}

// The documents as the merge is to see them. A reply this copy runs: theirs holds this copy's
// text and state of it. A load-time stop this copy still shows: the base holds the stop, so it
// counts as no change of this copy's, and theirs holds it when they left the reply as it was.
function seenBy(
  holds: CopyHolds,
  base: Session[],
  ours: Session[],
  theirs: Session[],
): { base: Session[]; theirs: Session[] } {
  if (holds.running.size === 0 && holds.stoppedAtLoad.size === 0) return { base, theirs };
  const running = new Map<string, Message>();
  const stops = new Map<string, Message>();
  for (const message of messagesIn(ours)) {
    if (holds.running.has(message.id)) running.set(message.id, message);
    const stop = holds.stoppedAtLoad.get(message.id);
    if (stop && sameReply(message, stop)) stops.set(message.id, stop);
  }
  if (running.size === 0 && stops.size === 0) return { base, theirs };
  const known = new Map<string, Message>();
  if (stops.size > 0) for (const message of messagesIn(base)) if (stops.has(message.id)) known.set(message.id, message);
  const asStopped = (message: Message) => {
    const stop = stops.get(message.id);
    return stop && !sameReply(message, stop) ? withReplyOf(message, stop) : message;
  };
  return {
    base: stops.size === 0 ? base : changeMessages(base, asStopped),
    theirs: changeMessages(theirs, (message) => {
      const mine = running.get(message.id);
      if (mine) return sameReply(mine, message) ? message : withReplyOf(message, mine);
      // A reply they left as it was keeps this copy's stop; one they changed is their later version.
      const before = known.get(message.id);
      return before && sameReply(message, before) ? asStopped(message) : message;
    }),
  };
}

// A session theirs holds and this copy holds aside counts as this copy's own, in theirs' place:
// the merge then takes what this copy's replies wrote into it meanwhile.
function withHeld(ours: Session[], theirs: Session[], held: ReadonlyMap<string, Session> | undefined): Session[] {
  if (!held || held.size === 0) return ours;
  const ids = new Set(ours.map((s) => s.id));
  if (!theirs.some((t) => held.has(t.id) && !ids.has(t.id))) return ours;
  const out = ours.slice();
  theirs.forEach((t, i) => {
    const session = held.get(t.id);
    if (!session || ids.has(t.id)) return;
    let at = 0;
    for (let j = i - 1; j >= 0 && at === 0; j--) at = out.findIndex((s) => s.id === theirs[j].id) + 1;
    out.splice(at, 0, session);
    ids.add(t.id);
  });
  return out;
}

// Two copies that started on empty storage at once (after "Clear All Data" in one of them, say)
// each made a first session before either had seen the other's. While both are all there is and
// nothing is in them, one of them is enough: both copies keep the one with the lower id. Null when
// that is not the case; else the lists to merge.
function oneFirstSession(
  ours: Session[],
  theirs: Session[],
  firstSession: string | undefined,
): { ours: Session[]; theirs: Session[] } | null {
  if (ours.length !== 1 || theirs.length !== 1 || ours[0].id !== firstSession) return null;
  const [mine, other] = [ours[0], theirs[0]];
  const empty = (s: Session) => Array.isArray(s.messages) && s.messages.length === 0;
  if (other.id === mine.id || !empty(mine) || !empty(other)) return null;
  return other.id < mine.id ? { ours: [], theirs } : { ours, theirs: [] };
}

/** The chat-store merge of another copy's document; see the top of this file. */
export function reconcileSessionState(
  base: StoredState,
  ours: StoredState,
  theirs: StoredState,
  holds: CopyHolds = NO_HOLDS,
  now: number = Date.now(),
): ReturnType<Reconcile> {
  const ourSessions = sessionsOf(ours);
  const first = oneFirstSession(ourSessions, sessionsOf(theirs), holds.firstSession);
  const theirSessions = first?.theirs ?? sessionsOf(theirs);
  const mine = withHeld(first?.ours ?? ourSessions, theirSessions, holds.held);
  const together = mergeDeletions(deletionsOf(ours), deletionsOf(theirs));
  const seen = seenBy(holds, sessionsOf(base), mine, theirSessions);
  const broughtBack = new Map<string, Deleted>();
  const merged = sessionMerge(together.value, holds, now, broughtBack)(seen.base, mine, seen.theirs);
  let deletions = together.value;
  if (broughtBack.size > 0)
    deletions = { ...deletions, sessions: { ...deletions.sessions, ...Object.fromEntries(broughtBack) } };
  deletions = pruneDeletions(deletions, now);
  const sessions = withoutDeletedMessages(merged.value, deletions);
  // Their document lacks what this copy keeps of a reply it runs, or of its stop, or a deletion.
  const differs =
    merged.differs ||
    seen.theirs !== theirSessions ||
    sessions !== merged.value ||
    together.theirsLacks ||
    broughtBack.size > 0;
  const activeId = ourSessions[typeof ours.activeSessionIndex === "number" ? ours.activeSessionIndex : 0]?.id;
  const kept = sessions.findIndex((s) => s.id === activeId);
  const active = typeof ours.activeSessionIndex === "number" ? ours.activeSessionIndex : 0;
  const activeSessionIndex = kept >= 0 ? kept : Math.max(0, Math.min(active, sessions.length - 1));
  const state: StoredState = { ...ours, sessions, activeSessionIndex };
  if (deletions !== NO_DELETIONS || "deletions" in ours) state.deletions = deletions;
  if (typeof theirs.lastUpdateTime === "number" && typeof ours.lastUpdateTime === "number") {
    state.lastUpdateTime = Math.max(theirs.lastUpdateTime, ours.lastUpdateTime);
  }
  return { state, differs };
}
