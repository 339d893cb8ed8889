// A session's life: new, selected, reset, deleted (with its undo), and all of them cleared.
import { produce, type Draft } from "immer";
import { logger } from "../../shared/utils/logger";
import { newId, newMessage, type Mode, type Session } from "../records";
import { useConfigStore } from "../stores/config-store";
import { retryStorageWrites } from "../stored/storage-health";
import { mergeModeSettings } from "./mode-settings";
import { awaitingUndo } from "./awaiting-undo";
import { markedIfLocal, resumeLocalWork, withLocalHandlers } from "./local-modes";
import { emitSessionEvent } from "./session-events";
import { getCurrentSession } from "./session-reads";
import { getSessionById, setMessages, updateSessionById } from "./session-writes";
import {
  DELETE_UNDO_MS,
  defaultMode,
  NEW_SESSION_GUARD_MS,
  noteFirstSession,
  stopRepliesRunElsewhere,
  UNDO_HOLD_MS,
  useSessionStore,
  type SessionState,
} from "./session-state";

const state = () => useSessionStore.getState();

function copyOfDefaultMode(): Mode {
  return {
    ...defaultMode,
    AIModelSettings: { ...defaultMode.AIModelSettings },
    contributes: { commands: [] },
  };
}

export function displayName(mode: Mode): string {
  return mode.name || mode.id;
}

export function createEmptySession(mode?: Mode): Session {
  return {
    id: newId(),
    topic: "",
    memory: "",
    messages: [],
    stats: { tokenCount: 0, wordCount: 0, charCount: 0 },
    hasUserScrolled: false,
    lastUpdate: Date.now(),
    summarizedUntil: 0,
    status: [],
    references: "",
    mode: mode ?? copyOfDefaultMode(),
    store: {},
  };
}

// Set while the first session of a page that found none stored is made: another copy that
// started at the same moment may have made its own (its write is taken in with this one's).
let makingFirstSession = false;

// Appends and activates a session; the replacement sessions of delete and clear skip the guard.
function addSession(mode?: Mode): string {
  const sessionMode: Mode = mode
    ? mergeModeSettings(mode, useConfigStore.getState().AIModelSettings)
    : copyOfDefaultMode();
  const session = createEmptySession(sessionMode);
  if (makingFirstSession) noteFirstSession(session.id);
  session.stats = { tokenCount: 0, wordCount: 0, charCount: 0, price: 0 };
  // Named from its first state: another open copy may take in the state before activation.
  const name = displayName(sessionMode);
  session.topic = name;
  session.status = [{ text: name }];
  const { sessions } = state();
  useSessionStore.setState({ sessions: [...sessions, session], activeSessionIndex: sessions.length });
  activateMode(sessionMode);
  return session.id;
}

let creatingSession = false;

export function newSession(mode?: Mode): void {
  if (creatingSession) {
    logger.debug("newSession: Already creating a session, skipping");
    return;
  }
  creatingSession = true;
  setTimeout(() => {
    creatingSession = false;
  }, NEW_SESSION_GUARD_MS);
  addSession(mode);
}

// Prompts are bound to the session that asked: activating a mode elsewhere leaves a game's prompt
// waiting in its own session.
export function promptsHiddenOnActivation(sessionId: string | undefined): Partial<SessionState> {
  const { optionConfig, numberConfig } = state();
  const ours = (config: { sessionId?: string } | null) => !config?.sessionId || config.sessionId === sessionId;
  return {
    ...(ours(optionConfig) ? { showOptionControl: false } : {}),
    ...(ours(numberConfig) ? { showNumberControl: false } : {}),
  };
}

// Activation without the reset's bookkeeping; returns what the mode's own start returned.
function startMode(given: Mode): unknown {
  const mode = markedIfLocal(given);
  logger.debug("activate mode: ", mode.id);
  const name = displayName(mode);
  const { sessions, activeSessionIndex } = state();
  const session = sessions[activeSessionIndex];
  const list = sessions.slice();
  if (session) {
    list[activeSessionIndex] = produce(session, (s) => {
      s.mode = mode as Draft<Mode>;
      s.topic = name;
      s.status = [{ text: name }];
    });
  }
  useSessionStore.setState({ sessions: list, ...promptsHiddenOnActivation(session?.id) });
  emitSessionEvent({ kind: "mode-started" });
  if (!session) return undefined;
  if (mode.onActivate) return mode.onActivate();
  // A mode without seed messages keeps the conversation; an empty list seeds nothing.
  if (!mode.context?.length) return undefined;
  const seeds = mode.context.map((entry) => newMessage(entry));
  setMessages(seeds);
  emitSessionEvent({ kind: "mode-started" });
  return undefined;
}

export function activateMode(mode: Mode): void {
  startMode(mode);
}

/**
 * Activates the session's mode again. A mode that seeds its conversation replaces it, and the
 * replaced conversation can be had back for as long as a deleted one can; a mode that seeds
 * nothing keeps it.
 */
export function resetSession(): void {
  const before = getCurrentSession();
  const current = before?.mode;
  if (!before || !current) return;
  // A mode whose handlers a reload took gets them back first, so it starts as it did.
  const mode = withLocalHandlers(current) ?? current;
  logger.debug("reset session to : ", mode.id);
  const started = startMode({ ...mode });
  void Promise.resolve(started).then(() => {
    const after = getSessionById(before.id);
    if (!after || after.messages === before.messages || before.messages.length === 0) return;
    emitSessionEvent({
      kind: "undo-offered",
      what: "reset",
      undo: () => revertReset(before, after),
      forMs: DELETE_UNDO_MS,
    });
  });
}

// Undo of a reset: the conversation as it was before. When the user has written in the restarted
// one meanwhile, that stays too, and the old conversation comes back beside it.
function revertReset(before: Session, after: Session): void {
  const now = getSessionById(before.id);
  if (!now) return;
  const resetIds = new Set(after.messages.map((m) => m.id));
  const writtenSince = now.messages.some((m) => m.role === "user" && !resetIds.has(m.id));
  if (writtenSince) {
    const { sessions } = state();
    const at = sessions.findIndex((s) => s.id === before.id);
    const list = sessions.slice();
    const insertAt = at < 0 ? list.length : at;
    list.splice(insertAt, 0, { ...before, id: newId() });
    useSessionStore.setState({ sessions: list, activeSessionIndex: insertAt });
  } else {
    updateSessionById(before.id, (s) => {
      Object.assign(s, {
        messages: before.messages,
        memory: before.memory,
        summarizedUntil: before.summarizedUntil,
        references: before.references,
        mode: before.mode,
        topic: before.topic,
        status: before.status,
        store: before.store,
      });
      if (before.contextStart === undefined) delete s.contextStart;
      else s.contextStart = before.contextStart;
    });
  }
  const restored = getSessionById(writtenSince ? state().sessions[state().activeSessionIndex].id : before.id);
  if (!restored) return;
  // A question the restarted conversation asked belongs to it; the restored one asks its own again.
  useSessionStore.setState(promptsHiddenOnActivation(before.id));
  resumeLocalWork(restored);
}

export function selectSession(index: number): void {
  useSessionStore.setState({ activeSessionIndex: index });
}

/** True when the session holds a message the user wrote: losing it would lose the user's work. */
export function holdsUserMessages(session: Session): boolean {
  return session.messages.some((m) => m.role === "user");
}

export function deleteSession(index: number = state().activeSessionIndex): void {
  const { sessions, activeSessionIndex } = state();
  if (!Number.isInteger(index) || !sessions[index]) return;
  const deleted = sessions[index];
  const held = { session: deleted };
  awaitingUndo.set(deleted.id, held);
  setTimeout(() => {
    if (awaitingUndo.get(deleted.id) === held) awaitingUndo.delete(deleted.id);
  }, UNDO_HOLD_MS);
  const wasActive = index === activeSessionIndex;
  const active = index <= activeSessionIndex ? activeSessionIndex - 1 : activeSessionIndex;
  const remaining = sessions.filter((_, i) => i !== index);
  logger.debug("[SessionStore] deleted session", {
    remaining: remaining.map((s) => s.id),
    activeSessionIndex: active,
    deleted: index,
  });
  useSessionStore.setState({ sessions: remaining, activeSessionIndex: active });
  const replacement = active === -1 ? addSession() : null;
  // Deleting makes room: a document that storage refused may fit now.
  retryStorageWrites();
  emitSessionEvent({
    kind: "undo-offered",
    what: "delete",
    undo: () => restoreSession(deleted, index, wasActive, replacement),
    forMs: DELETE_UNDO_MS,
  });
}

/**
 * Deletes the session with this id, wherever the list has moved it meanwhile (a confirmation
 * asked about it by name); false when it is gone already.
 */
export function deleteSessionById(sessionId: string): boolean {
  const index = state().sessions.findIndex((s) => s.id === sessionId);
  if (index < 0) return false;
  deleteSession(index);
  return true;
}

// Undo of a delete: the session goes back where it was, as its reply left it while it was gone;
// the replacement made for it goes, and every other session keeps what happened to it meanwhile.
function restoreSession(deleted: Session, index: number, wasActive: boolean, replacementId: string | null): void {
  const { sessions, activeSessionIndex } = state();
  if (sessions.some((s) => s.id === deleted.id)) return;
  const restored = awaitingUndo.get(deleted.id)?.session ?? deleted;
  awaitingUndo.delete(deleted.id);
  const activeId = sessions[activeSessionIndex]?.id;
  // The replacement goes unless the user has started a conversation in it.
  const list = sessions.filter((s) => s.id !== replacementId || holdsUserMessages(s));
  const at = Math.min(index, list.length);
  list.splice(at, 0, restored);
  const keptActive = list.findIndex((s) => s.id === activeId);
  const nextActive = wasActive || keptActive < 0 ? at : keptActive;
  useSessionStore.setState({ sessions: list, activeSessionIndex: nextActive });
  stopRepliesRunElsewhere(restored.id);
}

/**
 * Starts the mode in a new session, appended and made active, in place of an activation that
 * would replace a conversation worth keeping. One choice of a mode, so the guard of `newSession`
 * against repeated requests does not apply: the choice always takes effect.
 */
export function startModeInNewSession(mode: Mode): void {
  addSession(mode);
}

export function initFirstSession(): void {
  if (state().sessions.length > 0) return;
  console.log("[SessionStore] Initializing first session");
  makingFirstSession = true;
  try {
    newSession();
  } finally {
    makingFirstSession = false;
  }
}

export function clearAllSessions(): void {
  useSessionStore.setState({ sessions: [], activeSessionIndex: 0 });
  addSession();
  retryStorageWrites();
}

/** Empties local storage and reloads the page. */
export function clearAllData(): void {
  state().clearAllData();
}
