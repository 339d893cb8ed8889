// Every conversation of the page and which one is active ("chat-store"): the stored document and
// its checks at load. The operations that change it live beside it, one file per kind.
import { setAutoFreeze, type Draft } from "immer";
import { PersistKey } from "../../shared/constants";
import { clearPageStorage } from "../stored/local-storage";
import { makePersistedStore } from "../stored/persist";
import type { Message, Mode, NumberConfig, OptionConfig, Session } from "../records";
import { isUnendedReply, stoppedReply } from "../reply/reply-states";
import { awaitingUndo } from "./awaiting-undo";
import type { StoredState } from "../stored/stored-state";
import { NO_DELETIONS, recordChange, type Deletions } from "./session-deletions";
import { reconcileSessionState, type CopyHolds } from "./session-merge";
import { repairSessionState } from "./session-repair";

// Sessions hold modes from the registry and the mode store; freezing them would break their owners.
setAutoFreeze(false);

export const NEW_SESSION_GUARD_MS = 100;
export const DELETE_UNDO_MS = 5000;
// How long a deleted session is held for its undo: a little longer than the toast that offers it
// stays clickable while it fades out.
export const UNDO_HOLD_MS = DELETE_UNDO_MS + 1000;
export const SESSION_STORE_VERSION = 3.1;

export interface SessionState {
  sessions: Session[];
  activeSessionIndex: number;
  inputRef: null;
  scrollRef: null;
  streamingControllers: Record<string, AbortController | undefined>;
  showOptionControl: boolean;
  optionConfig: OptionConfig | null;
  showNumberControl: boolean;
  numberConfig: NumberConfig | null;
  /** What this copy and others deleted or brought back, so copies merge without losing work. */
  deletions: Deletions;
}

export interface SessionActions {
  moveSession: (from: number, to: number) => void;
  clearAllData: () => void;
}

/** The mode of a new session when none is given. */
export const defaultMode: Mode = {
  id: "Fastest AI",
  onActivate: () => {},
  contributes: { commands: [] },
  AIModelSettings: { historyMessageCount: 4, sendMemory: false },
};

export function movedIndex(active: number, from: number, to: number): number {
  if (active === from) return to;
  if (from < active && active <= to) return active - 1;
  if (to <= active && active < from) return active + 1;
  return active;
}

// Every change records the sessions and messages it removed, or brought back.
function deletionsOfChange(
  next: Record<string, unknown>,
  prev: Record<string, unknown>,
  stored: Record<string, unknown>,
) {
  if (next.sessions === prev.sessions || !Array.isArray(next.sessions) || !Array.isArray(prev.sessions)) return null;
  const current = (next.deletions as Deletions | undefined) ?? NO_DELETIONS;
  const storedSessions = Array.isArray(stored.sessions) ? (stored.sessions as Session[]) : [];
  const deletions = recordChange(prev.sessions as Session[], next.sessions as Session[], current, Date.now(), (id) =>
    storedSessions.find((s) => s.id === id),
  );
  return deletions === current ? null : { deletions };
}

// The stops this page made, when it loaded, of replies it found left running, by id. Another open
// copy may still be running one of them: the merge lets that copy's next version replace the stop.
const stoppedAtLoad = new Map<string, Message>();

// The session this page made at its start because storage held none.
let firstSession: string | undefined;

/** Notes the session this page made at its start because storage held none. */
export function noteFirstSession(id: string): void {
  firstSession = id;
}

function copyHolds(): CopyHolds {
  const controllers = useSessionStore.getState().streamingControllers;
  const running = new Set(Object.keys(controllers).filter((id) => controllers[id]));
  const held = new Map([...awaitingUndo].map(([id, entry]) => [id, entry.session]));
  return { running, stoppedAtLoad, held, firstSession };
}

const runsHere = (message: Message) => Boolean(useSessionStore.getState().streamingControllers[message.id]);

// Another copy deleted a session whose reply this copy runs: the reply goes on, as when this copy
// deletes it, into a copy held aside, so that an undo over there gets it back from here. The other
// copy's undo may be offered for as long as its toast waits for the user, so the copy is held until
// the session comes back or the page ends; only the latest few are.
const HELD_FOR_ELSEWHERE = 8;
const heldForElsewhere = new Set<string>();

function holdForUndoElsewhere(session: Session): void {
  awaitingUndo.set(session.id, { session });
  heldForElsewhere.add(session.id);
  for (const id of heldForElsewhere) {
    if (heldForElsewhere.size <= HELD_FOR_ELSEWHERE) break;
    heldForElsewhere.delete(id);
    awaitingUndo.delete(id);
  }
}

// After a merge: what it took away while a reply of it runs here is held aside; what it brought
// back is no longer.
function holdAcrossMerge(before: StoredState, after: StoredState): void {
  const prev = Array.isArray(before.sessions) ? (before.sessions as Session[]) : [];
  const next = Array.isArray(after.sessions) ? (after.sessions as Session[]) : [];
  const kept = new Set(next.map((s) => s.id));
  for (const id of [...awaitingUndo.keys()]) {
    if (!kept.has(id)) continue;
    awaitingUndo.delete(id);
    heldForElsewhere.delete(id);
  }
  for (const session of prev)
    if (!kept.has(session.id) && session.messages.some(runsHere)) holdForUndoElsewhere(session);
}

export const useSessionStore = makePersistedStore<SessionState, SessionActions>(
  {
    sessions: [],
    activeSessionIndex: 0,
    inputRef: null,
    scrollRef: null,
    streamingControllers: {},
    showOptionControl: false,
    optionConfig: null,
    showNumberControl: false,
    numberConfig: null,
    deletions: NO_DELETIONS,
  },
  (set, get) => ({
    moveSession: (from, to) => {
      const { sessions, activeSessionIndex } = get();
      if (!sessions[from] || to < 0 || to >= sessions.length) return;
      const list = sessions.slice();
      const [moved] = list.splice(from, 1);
      list.splice(to, 0, moved);
      set({ sessions: list, activeSessionIndex: movedIndex(activeSessionIndex, from, to) });
    },
    clearAllData: () => {
      clearPageStorage();
      window.location.reload();
    },
  }),
  {
    name: PersistKey.Chat,
    version: SESSION_STORE_VERSION,
    runtimeOnly: ["streamingControllers"],
    repair: repairSessionState,
    reconcile: (base, ours, theirs) => {
      const merged = reconcileSessionState(base, ours, theirs, copyHolds());
      holdAcrossMerge(ours, merged.state);
      return merged;
    },
    derive: deletionsOfChange,
    holdUnreadable: true,
    ledger: true,
  },
);

const state = () => useSessionStore.getState();

// A stored prompt has lost its handler: shown again after a reload, its buttons would do nothing.
function dropPromptsWithoutHandlers(): void {
  const { optionConfig, numberConfig, showOptionControl, showNumberControl } = state();
  const optionLost = typeof optionConfig?.onConfirm !== "function";
  const numberLost = typeof numberConfig?.onConfirmNumber !== "function";
  if (!(optionLost && (optionConfig || showOptionControl)) && !(numberLost && (numberConfig || showNumberControl)))
    return;
  useSessionStore.setState({
    ...(optionLost ? { showOptionControl: false, optionConfig: null } : {}),
    ...(numberLost ? { showNumberControl: false, numberConfig: null } : {}),
  });
}
dropPromptsWithoutHandlers();

// A reply's request lives only as long as the page that sent it. A reply stored before its first
// piece or while it streamed has no request after a load: it would show "Typing…" for good, and
// its placeholder would be sent as an answer. It is put in the state the Stop action leaves, and
// written: a copy of the page that still runs it answers with its own version, which replaces
// the stop here; when none does, the stop is what stays stored.
function stopRepliesLeftRunning(sessionId?: string, reason?: string): void {
  const { sessions, streamingControllers } = state();
  const leftRunning = (m: Message) => isUnendedReply(m) && !streamingControllers[m.id];
  const inScope = (s: Session) => (sessionId === undefined || s.id === sessionId) && s.messages.some(leftRunning);
  if (!sessions.some(inScope)) return;
  const stop = (m: Message) => {
    const stopped = stoppedReply(m, reason);
    stoppedAtLoad.set(m.id, stopped);
    return stopped;
  };
  const next = sessions.map((s) =>
    inScope(s) ? { ...s, messages: s.messages.map((m) => (leftRunning(m) ? stop(m) : m)) } : s,
  );
  useSessionStore.setState({ sessions: next });
}
stopRepliesLeftRunning();

// The reply came in elsewhere while its session was deleted here; that copy may have it whole.
export const RAN_ELSEWHERE_MESSAGE = "The reply went on in another window while its conversation was deleted here";

/**
 * A session an undo brought back may hold a reply that was coming in in another copy, which no
 * request of this copy fills: it is stopped as one left running, and the other copy's version
 * replaces the stop when it writes one.
 */
export function stopRepliesRunElsewhere(sessionId: string): void {
  stopRepliesLeftRunning(sessionId, RAN_ELSEWHERE_MESSAGE);
}

/** The session with its context start and memory bound brought within its message list. */
export function withBoundsInList(session: Session): Session {
  const length = session.messages.length;
  const start = session.contextStart;
  const until = session.summarizedUntil ?? 0;
  const startFits = start === undefined || (start >= 0 && start <= length);
  const untilFits = until >= 0 && until <= length;
  if (startFits && untilFits) return session;
  const fitted = { ...session };
  if (!startFits) fitted.contextStart = Math.min(Math.max(start ?? 0, 0), length);
  if (!untilFits) {
    // A bound past the end comes from a conversation that was replaced: its memory is not this one's.
    fitted.summarizedUntil = Math.min(Math.max(until, 0), length);
    if (until > length) fitted.memory = "";
  }
  return fitted;
}

// Documents written before these bounds followed the list can point past its end, and a context
// start there keeps every new message out of the requests.
function fitBoundsToLists(): void {
  const { sessions } = state();
  const fitted = sessions.map(withBoundsInList);
  if (fitted.some((s, i) => s !== sessions[i])) useSessionStore.setState({ sessions: fitted });
}
fitBoundsToLists();

export type SessionMutator = (draft: Draft<Session>) => void;
