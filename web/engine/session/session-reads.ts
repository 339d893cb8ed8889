// Reads of the active session.
import type { Message, Mode, Session } from "../records";
import { useSessionStore } from "./session-state";

export function getCurrentSession(): Session | null {
  const { sessions, activeSessionIndex } = useSessionStore.getState();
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
