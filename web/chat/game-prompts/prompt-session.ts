import { useSessionStore } from "../../engine/session/session-state";

/** True when a prompt asked by that session (or by no session in particular) may show now. */
export function useIsAskingSessionActive(sessionId: string | undefined): boolean {
  return useSessionStore((s) => sessionId === undefined || s.sessions[s.activeSessionIndex]?.id === sessionId);
}
