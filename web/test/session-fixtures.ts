// Small builders for tests of the session store.
import { newMessage, type Message, type Mode, type Session } from "../engine/records";
import { useSessionStore } from "../engine/session/session-state";
import { createEmptySession } from "../engine/session/session-lifecycle";

export function resetSessionStore(): void {
  useSessionStore.setState(useSessionStore.getInitialState());
}

export function messages(count: number, make: (i: number) => Partial<Message> = () => ({})): Message[] {
  return Array.from({ length: count }, (_, i) =>
    newMessage({ role: i % 2 === 0 ? "user" : "assistant", content: `message ${i}`, ...make(i) }),
  );
}

export function session(overrides: Partial<Session> = {}, mode?: Mode): Session {
  return { ...createEmptySession(mode), ...overrides };
}

/** Puts the sessions in the store with the given one active. */
export function putSessions(sessions: Session[], active = 0): void {
  useSessionStore.setState({ sessions, activeSessionIndex: active });
}
