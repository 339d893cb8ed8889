// What a session operation leaves for the page to do: the engine says what happened, and the
// page decides how it shows (focus, scroll, a toast with the undo).
export type SessionEvent =
  /** A mode was started in the active session: the user goes on typing. */
  | { kind: "mode-started" }
  /** The active session has something new at its end. */
  | { kind: "newest-added" }
  /** A session was deleted, or its conversation replaced by a reset; `undo` brings it back. */
  | { kind: "undo-offered"; what: "delete" | "reset"; undo: () => void; forMs: number };

type SessionListener = (event: SessionEvent) => void;

const listeners = new Set<SessionListener>();

/** Calls the listener with each session event, in order, until the returned stop is called. */
export function onSessionEvent(listener: SessionListener): () => void {
  listeners.add(listener);
  return () => void listeners.delete(listener);
}

export function emitSessionEvent(event: SessionEvent): void {
  for (const listener of [...listeners]) listener(event);
}

/** Says that the active session has something new at its end. */
export function announceNewest(): void {
  emitSessionEvent({ kind: "newest-added" });
}
