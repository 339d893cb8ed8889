// The reply requests under way, by message id: runtime only, never stored.
import { whenPageLeaves } from "../stored/write-pace";
import { useSessionStore } from "./session-state";

const state = () => useSessionStore.getState();

function setControllers(next: Record<string, AbortController | undefined>): void {
  useSessionStore.setState({ streamingControllers: next });
}

/** The replies still running, by message id, as they stand when read. */
export type RunningReplies = Readonly<Record<string, AbortController | undefined>>;

export const StreamingControllers = {
  running(): RunningReplies {
    return state().streamingControllers;
  },
  add(messageId: string, controller: AbortController): void {
    setControllers({ ...state().streamingControllers, [messageId]: controller });
  },
  remove(messageId: string): void {
    if (!(messageId in state().streamingControllers)) return;
    const next = { ...state().streamingControllers };
    delete next[messageId];
    setControllers(next);
  },
  stop(messageId: string): void {
    state().streamingControllers[messageId]?.abort();
  },
  stopAll(): void {
    for (const controller of Object.values(state().streamingControllers)) controller?.abort();
  },
};

// A page that goes away (reload, close) ends its requests; stopped first, their replies are left
// as a stop leaves them rather than failed by the broken connection. A page that is killed gets
// no say: its replies are stopped when the next page loads them.
whenPageLeaves(() => StreamingControllers.stopAll());
