// Every conversation of the page and which one is active ("chat-store"), with the operations that
// change them. Changes are immutable updates; replies and summaries write by session and message id.
import { produce, setAutoFreeze, type Draft } from "immer";
import { PersistKey } from "../../shared/constants";
import { Locale } from "../../shared/locales/locale";
import { toast } from "../../shared/ui/toast";
import { logger } from "../../shared/utils/logger";
import { focusChatInput } from "../chat-input/focus";
import { clearPageStorage } from "../local-storage";
import { makePersistedStore } from "../persist";
import {
  newId,
  newMessage,
  type Message,
  type Mode,
  type NumberConfig,
  type OptionConfig,
  type Session,
} from "../records";
import { isUnendedReply, stoppedReply } from "../reply/reply-states";
import { useConfigStore } from "../stores/config-store";
import { retryStorageWrites } from "../storage-health";
import { whenPageLeaves } from "../write-pace";
import { mergeModeSettings } from "./mode-settings";
import { reconcileSessionState, type ReplyHolds } from "./session-merge";
import { repairSessionState } from "./session-repair";

// Sessions hold modes from the registry and the mode store; freezing them would break their owners.
setAutoFreeze(false);

export const CHAT_SCROLL_ID = "chat-scroll";
export const NEW_SESSION_GUARD_MS = 100;
export const DELETE_UNDO_MS = 5000;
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

// The stops this page made, when it loaded, of replies it found left running, by id. Another open
// copy may still be running one of them: the merge lets that copy's next version replace the stop.
const stoppedAtLoad = new Map<string, Message>();

function replyHolds(): ReplyHolds {
  const controllers = useSessionStore.getState().streamingControllers;
  const running = new Set(Object.keys(controllers).filter((id) => controllers[id]));
  return { running, stoppedAtLoad };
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
    reconcile: (base, ours, theirs) => reconcileSessionState(base, ours, theirs, replyHolds()),
  },
);

const state = () => useSessionStore.getState();

// A stored prompt has lost its handler: shown again after a reload, its buttons would do nothing.
function dropPromptsWithoutHandlers(): void {
  const { optionConfig, numberConfig, showOptionControl, showNumberControl } = state();
  const optionLost = typeof optionConfig?.onConfirm !== "function";
  const numberLost = typeof numberConfig?.onConfirmNumber !== "function";
  if (!(optionLost && (optionConfig || showOptionControl)) && !(numberLost && (numberConfig || showNumberControl))) return;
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
function stopRepliesLeftRunning(): void {
  const { sessions, streamingControllers } = state();
  const leftRunning = (m: Message) => isUnendedReply(m) && !streamingControllers[m.id];
  if (!sessions.some((s) => s.messages.some(leftRunning))) return;
  const stop = (m: Message) => {
    const stopped = stoppedReply(m);
    stoppedAtLoad.set(m.id, stopped);
    return stopped;
  };
  const next = sessions.map((s) =>
    s.messages.some(leftRunning) ? { ...s, messages: s.messages.map((m) => (leftRunning(m) ? stop(m) : m)) } : s,
  );
  useSessionStore.setState({ sessions: next });
}
stopRepliesLeftRunning();

export type SessionMutator = (draft: Draft<Session>) => void;

// ---- reading the active session ----

export function getCurrentSession(): Session | null {
  const { sessions, activeSessionIndex } = state();
  const session = sessions[activeSessionIndex];
  if (!session) {
    console.warn("[SessionStore] No session found at index", activeSessionIndex);
    return null;
  }
  return session;
}

export function getCurrentMessages(): Message[] | undefined {
  return getCurrentSession()?.messages;
}

export function getCurrentMode(): Mode | null {
  return getCurrentSession()?.mode ?? null;
}

// ---- writes by position or by id ----

function replaceAt(index: number, recipe: SessionMutator): void {
  const { sessions } = state();
  const session = sessions[index];
  if (!session) return;
  const next = produce(session, recipe);
  if (next === session) return;
  const list = sessions.slice();
  list[index] = next;
  useSessionStore.setState({ sessions: list });
}

// Sessions deleted while their undo is still offered, by id. A reply or a summary that runs on
// keeps writing into the deleted copy, so an undo brings the session back as it is by then.
const awaitingUndo = new Map<string, { session: Session }>();

export function getSessionById(sessionId: string): Session | undefined {
  return state().sessions.find((s) => s.id === sessionId) ?? awaitingUndo.get(sessionId)?.session;
}

/** Changes the session with that id, wherever it is in the list; dropped when it is gone. */
export function updateSessionById(sessionId: string, recipe: SessionMutator): boolean {
  const index = state().sessions.findIndex((s) => s.id === sessionId);
  if (index >= 0) {
    replaceAt(index, recipe);
    return true;
  }
  const held = awaitingUndo.get(sessionId);
  if (!held) return false;
  held.session = produce(held.session, recipe);
  return true;
}

// Message-level writes run on every streamed update of long conversations, so they copy the
// message list by hand: a proxy-based update of a list of thousands costs milliseconds.
function patchMessageAt(sessionIndex: number, messageIndex: number, patch: Partial<Message>): void {
  const { sessions } = state();
  const session = sessions[sessionIndex];
  const list = session.messages.slice();
  list[messageIndex] = { ...list[messageIndex], ...patch };
  const next = sessions.slice();
  next[sessionIndex] = { ...session, messages: list };
  useSessionStore.setState({ sessions: next });
}

/** Lays the patch over one message of one session, both found by id; dropped when either is gone. */
export function updateMessageById(sessionId: string, messageId: string, patch: Partial<Message>): boolean {
  const sessionIndex = state().sessions.findIndex((s) => s.id === sessionId);
  if (sessionIndex < 0) {
    const held = awaitingUndo.get(sessionId)?.session;
    if (!held?.messages.some((m) => m.id === messageId)) return false;
    return updateSessionById(sessionId, (s) => {
      const message = s.messages.find((m) => m.id === messageId)!;
      Object.assign(message, patch);
    });
  }
  const messages = state().sessions[sessionIndex].messages;
  // Replies fill the newest messages, so look from the end.
  for (let i = messages.length - 1; i >= 0; i--) {
    if (messages[i].id === messageId) {
      patchMessageAt(sessionIndex, i, patch);
      return true;
    }
  }
  return false;
}

// ---- changing the active session ----

export function updateCurrentSession(mutator: SessionMutator): void {
  replaceAt(state().activeSessionIndex, mutator);
}

export function setMessages(messages: Message[]): void {
  updateCurrentSession((s) => {
    s.messages = messages;
  });
}

export function appendMessage(message: Message): void {
  const { sessions, activeSessionIndex } = state();
  const session = sessions[activeSessionIndex];
  if (!session) return;
  const next = sessions.slice();
  next[activeSessionIndex] = { ...session, messages: [...session.messages, message] };
  useSessionStore.setState({ sessions: next });
  scrollToBottom();
}

export function updateMessage({ index, update }: { index: number; update: Partial<Message> }): void {
  const { sessions, activeSessionIndex } = state();
  const session = sessions[activeSessionIndex];
  if (!session || !Number.isInteger(index) || index < 0 || index >= session.messages.length) return;
  patchMessageAt(activeSessionIndex, index, update);
}

export function setSessionMode(mode: Mode): void {
  updateCurrentSession((s) => {
    s.mode = mode;
  });
}

export function patchCurrentMode(patch: Partial<Mode> | ((mode: Draft<Mode>) => void)): void {
  updateCurrentSession((s) => {
    if (!s.mode) return;
    if (typeof patch === "function") patch(s.mode);
    else s.mode = { ...s.mode, ...patch } as Draft<Mode>;
  });
}

export function patchSessionBag(mutator: (bag: Record<string, unknown>) => void): void {
  updateCurrentSession((s) => {
    s.store = produce(s.store ?? {}, mutator);
  });
}

export function setContextStart(n: number): void {
  updateCurrentSession((s) => {
    s.contextStart = n;
  });
}

export function setHasUserScrolled(flag: boolean): void {
  updateCurrentSession((s) => {
    s.hasUserScrolled = flag;
  });
}

export function scrollToBottom(): void {
  if (typeof requestAnimationFrame === "undefined" || typeof document === "undefined") return;
  requestAnimationFrame(() => {
    const el = document.getElementById(CHAT_SCROLL_ID);
    if (!el) return;
    const { sessions, activeSessionIndex } = state();
    if (sessions[activeSessionIndex]?.hasUserScrolled) return;
    el.scrollTop = el.scrollHeight;
  });
}

// ---- sessions and modes ----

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

// ---- reply controllers (runtime only) ----

function setControllers(next: Record<string, AbortController | undefined>): void {
  useSessionStore.setState({ streamingControllers: next });
}

export const StreamingControllers = {
  add(messageId: string, controller: AbortController): void {
    setControllers({ ...state().streamingControllers, [messageId]: controller });
  },
  remove(messageId: string): void {
    if (!(messageId in state().streamingControllers)) return;
    const next = { ...state().streamingControllers };
    delete next[messageId];
    setControllers(next);
  },
  stop(messageId: string): void {
    state().streamingControllers[messageId]?.abort();
  },
  stopAll(): void {
    for (const controller of Object.values(state().streamingControllers)) controller?.abort();
  },
};

// A page that goes away (reload, close) ends its requests; stopped first, their replies are left
// as a stop leaves them rather than failed by the broken connection. A page that is killed gets
// no say: its replies are stopped when the next page loads them.
whenPageLeaves(() => StreamingControllers.stopAll());
