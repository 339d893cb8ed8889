// Choosing a mode or a text tool starts the conversation afresh in it, and its activation replaces
// the session's messages. A conversation that holds the user's messages is not given up for that:
// the mode starts in a new session, and the conversation stays in the list as it was.
import type { Mode } from "../../engine/records";
import { getCurrentSession } from "../../engine/session/session-reads";
import { holdsUserMessages, startModeInNewSession } from "../../engine/session/session-lifecycle";
import type { CommandContext } from "./command";

export function startChosenMode({ activateMode }: CommandContext, mode: Mode): void {
  if (!activateMode) return;
  const current = getCurrentSession();
  if (current && holdsUserMessages(current)) startModeInNewSession(mode);
  else activateMode(mode);
}
