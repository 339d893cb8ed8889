// A session's life: new, selected, reset, deleted (with its undo), and all of them cleared.
import { produce, type Draft } from "immer";
import { Locale } from "../../shared/locales/locale";
import { toast } from "../../shared/ui/toast";
import { logger } from "../../shared/utils/logger";
import { focusChatInput } from "../chat-input/focus";
import { newId, newMessage, type Mode, type Session } from "../records";
import { useConfigStore } from "../stores/config-store";
import { retryStorageWrites } from "../stored/storage-health";
import { mergeModeSettings } from "./mode-settings";
import { awaitingUndo } from "./awaiting-undo";
import { getCurrentMode } from "./session-reads";
import { setMessages } from "./session-writes";
import { DELETE_UNDO_MS, defaultMode, NEW_SESSION_GUARD_MS, useSessionStore, type SessionState } from "./session-state";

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

// Appends and activates a session; the replacement sessions of delete and clear skip the guard.
function addSession(mode?: Mode): string {
  const sessionMode: Mode = mode
    ? mergeModeSettings(mode, useConfigStore.getState().AIModelSettings)
    : copyOfDefaultMode();
  const session = createEmptySession(sessionMode);
  session.stats = { tokenCount: 0, wordCount: 0, charCount: 0, price: 0 };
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

export function activateMode(mode: Mode): void {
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
  focusChatInput();
  if (!session) return;
  if (mode.onActivate) {
    mode.onActivate();
    return;
  }
  if (!mode.context) return;
  const seeds = mode.context.map((entry) => newMessage(entry));
  setMessages(seeds);
  focusChatInput();
}

export function resetSession(): void {
  const mode = getCurrentMode();
  if (!mode) return;
  logger.debug("reset session to : ", mode.id);
  activateMode({ ...mode });
}

export function selectSession(index: number): void {
  useSessionStore.setState({ activeSessionIndex: index });
}

/** True when the session holds a message the user wrote: losing it would lose the user's work. */
export function holdsUserMessages(session: Session): boolean {
  return session.messages.some((m) => m.role === "user");
}

// How long a deleted session is held for its undo: a little longer than the toast that offers it
// stays clickable while it fades out.
const HOLD_FOR_UNDO_MS = DELETE_UNDO_MS + 1000;

export function deleteSession(index: number = state().activeSessionIndex): void {
  const { sessions, activeSessionIndex } = state();
  if (!Number.isInteger(index) || !sessions[index]) return;
  const deleted = sessions[index];
  const held = { session: deleted };
  awaitingUndo.set(deleted.id, held);
  setTimeout(() => {
    if (awaitingUndo.get(deleted.id) === held) awaitingUndo.delete(deleted.id);
  }, HOLD_FOR_UNDO_MS);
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
  toast(
    Locale.Home.DeleteToast,
    { text: Locale.Home.Revert, onClick: () => restoreSession(deleted, index, wasActive, replacement) },
    DELETE_UNDO_MS,
  );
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
  newSession();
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
