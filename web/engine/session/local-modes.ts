// Modes that answer on the page (text tools, the event parser, score keeping) keep their handlers
// only in memory: a stored session holds its mode as data. The modes layer hands the engine a
// source that makes the handlers again from a stored mode, so such a session stays local after a
// reload or after another copy of the page wrote it; the engine never sends its texts instead.
import type { Mode, Session } from "../records";

export type LocalHandlers = Pick<Mode, "onActivate" | "onNewMessage">;

export interface LocalModeSource {
  /** Fresh handlers for a stored mode that answers on the page; nothing when none can be had. */
  handlersFor(mode: Mode): LocalHandlers | undefined;
  /** Takes up the session's local work where it stood (a game's pending question). */
  resume?(session: Session): void;
}

let source: LocalModeSource | null = null;
const waiting: Array<(source: LocalModeSource) => void> = [];

/** Installs the source; work asked of it before it came runs now. */
export function setLocalModeSource(next: LocalModeSource): void {
  source = next;
  for (const task of waiting.splice(0)) task(next);
}

/** A copy of the mode marked as answering on the page, when it does; the mark is stored with it. */
export function markedIfLocal(mode: Mode): Mode {
  if (typeof mode.onNewMessage !== "function" || mode.answersLocally) return mode;
  return { ...mode, answersLocally: true };
}

/**
 * The mode with its handlers, when it answers on the page: as it is when it has them, else with
 * the handlers the source makes again. Null for a mode that answers locally but whose handlers
 * cannot be had; the mode itself for one that does not answer locally.
 */
export function withLocalHandlers(mode: Mode): Mode | null {
  if (typeof mode.onNewMessage === "function") return mode;
  const handlers = source?.handlersFor(mode);
  if (handlers?.onNewMessage) return { ...mode, ...handlers, answersLocally: true };
  return mode.answersLocally ? null : mode;
}

/** Asks the source to take up the session's local work, now or once it is installed. */
export function resumeLocalWork(session: Session): void {
  if (source) source.resume?.(session);
  else waiting.push((s) => s.resume?.(session));
}
