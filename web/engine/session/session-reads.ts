// Reads of the active session.
import type { Message, Mode, Session } from "../records";
import { useSessionStore } from "./session-state";

const state = () => useSessionStore.getState();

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
