// The fields of a copy of a mode as a user mode. Only data is stored, so a mode that starts by
// running code gets the messages that code writes as its seeds: the copy starts the same way
// after every reload.
import type { Message, Mode } from "../../engine/records";
import { useSessionStore } from "../../engine/session/session-state";
import { getSessionById } from "../../engine/session/session-writes";
import { createEmptySession } from "../../engine/session/session-lifecycle";
import { checkModeFields } from "./mode-checks";

/**
 * Runs the mode's activation in a scratch session and gives back what it wrote; the sessions and
 * prompts are put back as they were.
 */
export function activationMessages(mode: Mode): Message[] {
  if (!mode.onActivate) return [];
  const before = useSessionStore.getState();
  const scratch = createEmptySession(mode);
  useSessionStore.setState({ sessions: [...before.sessions, scratch], activeSessionIndex: before.sessions.length });
  try {
    mode.onActivate();
    return getSessionById(scratch.id)?.messages ?? [];
  } catch {
    return [];
  } finally {
    useSessionStore.setState({
      sessions: useSessionStore.getState().sessions.filter((s) => s.id !== scratch.id),
      activeSessionIndex: before.activeSessionIndex,
      showOptionControl: before.showOptionControl,
      optionConfig: before.optionConfig,
      showNumberControl: before.showNumberControl,
      numberConfig: before.numberConfig,
    });
  }
}

export function cloneFields(mode: Mode): Partial<Mode> {
  // A mode that answers on the page cannot be written down; it keeps its own seeds only.
  const seeds = mode.onActivate && !mode.onNewMessage ? activationMessages(mode) : undefined;
  const source = seeds ? { ...mode, context: seeds } : mode;
  return checkModeFields(source as unknown as Record<string, unknown>, true);
}
