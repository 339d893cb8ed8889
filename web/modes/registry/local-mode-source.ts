// Where a stored conversation that answered on the page gets its handlers back: built-in local
// modes from the registry by id, text tools by their label, the Markdown mode by its id. A game
// takes up its question again whenever its conversation is on screen without one.
import type { Mode, Session } from "../../engine/records";
import { setLocalModeSource, type LocalHandlers } from "../../engine/session/local-modes";
import { useSessionStore } from "../../engine/session/session-state";
import { resumeGame } from "../games/score-keeping-modes";
import { textTools } from "../tools/text-tool-list";
import { makeTextToolMode } from "../tools/text-tool-mode";
import { modeRegistry } from "./mode-registry";
import { makeUseMarkdownMode, USE_MARKDOWN_ID } from "./use-markdown-mode";

const handlersOf = (mode: Mode): LocalHandlers => ({ onActivate: mode.onActivate, onNewMessage: mode.onNewMessage });

function handlersFor(mode: Mode): LocalHandlers | undefined {
  if (mode.builtin) {
    const live = modeRegistry.get(mode.id);
    return live?.onNewMessage ? handlersOf(live) : undefined;
  }
  if (mode.id === USE_MARKDOWN_ID) return handlersOf(makeUseMarkdownMode());
  // A text tool's mode carries the tool's label as its id and name; a user mode never does both.
  if (mode.name !== mode.id || mode.useGlobalConfig !== undefined) return undefined;
  const tool = textTools.find((t) => t.label === mode.id);
  return tool ? handlersOf(makeTextToolMode(tool)) : undefined;
}

function asksIn(sessionId: string): boolean {
  const { showOptionControl, optionConfig, showNumberControl, numberConfig } = useSessionStore.getState();
  return (
    (showOptionControl && optionConfig?.sessionId === sessionId) ||
    (showNumberControl && numberConfig?.sessionId === sessionId)
  );
}

function resume(session: Session): void {
  if (!asksIn(session.id)) resumeGame(session);
}

function activeSession(): Session | undefined {
  const { sessions, activeSessionIndex } = useSessionStore.getState();
  return sessions[activeSessionIndex];
}

let provided = false;

/** Hands the engine the source of local handlers, once; the session on screen takes up its game. */
export function provideLocalModes(): void {
  if (provided) return;
  provided = true;
  setLocalModeSource({ handlersFor, resume });
  let shownId = activeSession()?.id;
  const first = activeSession();
  if (first) resume(first);
  useSessionStore.subscribe(() => {
    const session = activeSession();
    if (session?.id === shownId) return;
    shownId = session?.id;
    if (session) resume(session);
  });
}
