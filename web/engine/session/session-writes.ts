// Writes into the sessions: by position, by session and message id, and into the active session.
import { produce, type Draft } from "immer";
import type { Message, Mode, Session } from "../records";
import { awaitingUndo } from "./awaiting-undo";
import { markedIfLocal } from "./local-modes";
import { announceNewest } from "./session-events";
import { useSessionStore, type SessionMutator } from "./session-state";

const state = () => useSessionStore.getState();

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

/**
 * Gives the session a new message list and keeps what points into the list true to it: the
 * context start and the memory's bound stay only while they lie within the messages the old and
 * new lists share from the start. A memory that covered messages now gone goes with them, so a restarted
 * conversation never carries the old one's summary or its cleared context.
 */
export function replaceMessagesIn(session: Draft<Session>, messages: Message[]): void {
  const old = session.messages;
  let shared = 0;
  while (shared < old.length && shared < messages.length && old[shared].id === messages[shared].id) shared++;
  session.messages = messages as Draft<Message>[];
  if ((session.summarizedUntil ?? 0) > shared) {
    session.memory = "";
    session.summarizedUntil = 0;
  }
  // A clearing whose point is gone no longer applies: the list starts a context of its own.
  if (session.contextStart !== undefined && session.contextStart > shared) delete session.contextStart;
}

export function setMessages(messages: Message[]): void {
  updateCurrentSession((s) => replaceMessagesIn(s, messages));
}

export function appendMessage(message: Message): void {
  const { sessions, activeSessionIndex } = state();
  const session = sessions[activeSessionIndex];
  if (!session) return;
  const next = sessions.slice();
  next[activeSessionIndex] = { ...session, messages: [...session.messages, message] };
  useSessionStore.setState({ sessions: next });
  announceNewest();
}

/** Appends the message to the session with that id, wherever it is; false when it is gone. */
export function appendMessageTo(sessionId: string, message: Message): boolean {
  const { sessions } = state();
  const index = sessions.findIndex((s) => s.id === sessionId);
  if (index < 0) return updateSessionById(sessionId, (s) => void s.messages.push(message));
  const next = sessions.slice();
  next[index] = { ...sessions[index], messages: [...sessions[index].messages, message] };
  useSessionStore.setState({ sessions: next });
  if (index === state().activeSessionIndex) announceNewest();
  return true;
}

export function updateMessage({ index, update }: { index: number; update: Partial<Message> }): void {
  const { sessions, activeSessionIndex } = state();
  const session = sessions[activeSessionIndex];
  if (!session || !Number.isInteger(index) || index < 0 || index >= session.messages.length) return;
  patchMessageAt(activeSessionIndex, index, update);
}

export function setSessionMode(mode: Mode): void {
  const held = markedIfLocal(mode);
  updateCurrentSession((s) => {
    s.mode = held;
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

/**
 * Starts the request window at message n. What came before is cleared from the context, the
 * memory of it included: the memory's bound moves to the new start.
 */
export function setContextStart(n: number): void {
  updateCurrentSession((s) => {
    const start = Math.min(Math.max(Number.isInteger(n) ? n : 0, 0), s.messages.length);
    s.contextStart = start;
    s.memory = "";
    s.summarizedUntil = start;
  });
}

export function setHasUserScrolled(flag: boolean): void {
  updateCurrentSession((s) => {
    s.hasUserScrolled = flag;
  });
}
