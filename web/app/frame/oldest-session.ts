import type { Session } from "../../engine/records";

/** Position of the least recently started session, other than the active one while others exist. */
export function oldestSessionIndex(sessions: readonly Session[], active: number): number {
  let found = -1;
  sessions.forEach((session, i) => {
    if (i === active && sessions.length > 1) return;
    if (found < 0 || (session.lastUpdate ?? 0) < (sessions[found].lastUpdate ?? 0)) found = i;
  });
  return found;
}
