// A text tool run as a mode: every submitted text is answered on the page and copied.
import { CHUNK_FAILED_NOTICE } from "../../shared/utils/chunk-load";
import { copyText } from "../../shared/utils/clipboard";
import { newMessage, type Mode, type TextTool } from "../../engine/records";
import { appendMessage, getCurrentSession, setMessages, updateSessionById } from "../../engine/session/session-store";

export const USING_MODE = "Using mode: ";

/** The answer goes to the session that asked, even when the user has switched sessions meanwhile. */
function answerIn(sessionId: string | undefined, content: string, label: string): void {
  const answer = newMessage({ role: "assistant", content, mode: label });
  if (!sessionId || getCurrentSession()?.id === sessionId) {
    appendMessage(answer);
    return;
  }
  updateSessionById(sessionId, (s) => {
    s.messages.push(answer);
  });
}

export function makeTextToolMode(tool: TextTool): Mode {
  const label = tool.label;
  return {
    id: label,
    name: label,
    onActivate: () => {
      setMessages([newMessage({ role: "assistant", content: USING_MODE + label, mode: label })]);
    },
    onNewMessage: async ({ message }) => {
      if (typeof message.content !== "string") return;
      const sessionId = getCurrentSession()?.id;
      let result: string;
      try {
        result = await tool.func(message.content);
      } catch (error) {
        // Only the tool's code failing to load can land here: the tools themselves answer every text.
        console.error("[TextTool]", label, error);
        answerIn(sessionId, CHUNK_FAILED_NOTICE, label);
        return;
      }
      void copyText(result);
      answerIn(sessionId, result, label);
    },
  };
}
