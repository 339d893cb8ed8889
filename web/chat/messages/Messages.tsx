import { memo } from "react";
import { useSessionStore } from "../../engine/session/session-state";
import { NumberControl } from "../game-prompts/NumberControl";
import { OptionControl } from "../game-prompts/OptionControl";
import { ClearContextBar } from "./ClearContextBar";
import { MessageBubble } from "./MessageBubble";
import type { MessageWindow } from "./message-window";
import { activeMessages, sliceKey } from "./select-message";

/**
 * The rows of the drawn window. It subscribes to the ids of the drawn slice and the list's
 * length, not to message contents, so a streamed update does not re-render the list.
 */
export const Messages = memo(function Messages({ window: w }: { window: MessageWindow }) {
  const hasSession = useSessionStore((s) => Boolean(s.sessions[s.activeSessionIndex]));
  const count = useSessionStore((s) => activeMessages(s)?.length ?? 0);
  const key = useSessionStore((s) => sliceKey(s, w.start, w.end));
  const contextStart = useSessionStore((s) => s.sessions[s.activeSessionIndex]?.contextStart ?? 0);
  const history = useSessionStore(
    (s) => s.sessions[s.activeSessionIndex]?.mode?.AIModelSettings?.historyMessageCount ?? 0,
  );

  if (!hasSession) {
    console.log("📝 Messages: No messages, returning null");
    return null;
  }
  const ids = key === "" ? [] : key.slice(0, -1).split("\n");
  return (
    <>
      {ids.map((id, i) => {
        const p = w.start + i;
        return (
          // A row of its own, so a bubble without a bar after it is its row's last child and
          // plays its entrance animation when drawn.
          <div key={id}>
            <MessageBubble id={id} index={p} isContext={history > 0 && p >= count - history} />
            {contextStart > 0 && p === contextStart - 1 && <ClearContextBar />}
          </div>
        );
      })}
      <OptionControl />
      <NumberControl />
    </>
  );
});
