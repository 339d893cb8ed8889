import { ErrorBoundary } from "../shared/frame/ErrorBoundary";
import { useSessionStore } from "../engine/session/session-state";
import { ChatSession } from "./ChatSession";

/** The chat page: a fresh ChatSession for every change of the active session. */
export function Chat() {
  const activeSessionIndex = useSessionStore((s) => s.activeSessionIndex);
  return (
    <ErrorBoundary>
      <ChatSession key={activeSessionIndex} />
    </ErrorBoundary>
  );
}
