// A restart the page starts on its own (into a newer build) waits for the replies coming in.
import { useSessionStore } from "../../engine/session/session-state";

const replying = () => Object.values(useSessionStore.getState().streamingControllers).some(Boolean);

/** Settles once no reply is streaming. */
export function repliesEnded(): Promise<void> {
  return new Promise((resolve) => {
    if (!replying()) return resolve();
    const stop = useSessionStore.subscribe(() => {
      if (replying()) return;
      stop();
      resolve();
    });
  });
}
