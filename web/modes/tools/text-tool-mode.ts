// A text tool run as a mode: every submitted text is answered on the page and copied.
import { Locale } from "../../shared/locales/locale";
import { copyOrSayFailed } from "../../shared/ui/copy-notice";
import { newMessage, type Mode, type TextTool } from "../../engine/records";
import { getCurrentSession } from "../../engine/session/session-reads";
import { appendMessage, setMessages, updateSessionById } from "../../engine/session/session-writes";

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
  // The code loads while the user writes the first text; a failure is told at the answer, which
  // loads it again.
  tool.load?.().catch(() => {});
  return {
    id: label,
    name: label,
    onActivate: () => {
      setMessages([newMessage({ role: "assistant", content: USING_MODE + label, mode: label })]);
    },
    onNewMessage: ({ message }) => {
      if (typeof message.content !== "string") return;
      const sessionId = getCurrentSession()?.id;
      const answer = (result: string) => {
        // Started before anything is awaited when the code is in, while the key press still counts.
        void copyOrSayFailed(result);
        answerIn(sessionId, result, label);
      };
      const result = tool.func(message.content);
      if (typeof result === "string") {
        answer(result);
        return;
      }
      return result.then(answer, (error: unknown) => {
        // Only the tool's code failing to load can land here: the tools themselves answer every text.
        console.error("[TextTool]", label, error);
        answerIn(sessionId, Locale.Notices.ChunkFailed, label);
      });
    },
  };
}
