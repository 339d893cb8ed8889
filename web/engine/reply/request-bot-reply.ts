// Answers the user's latest message: captures reference text, or sends the request and fills an
// assistant placeholder with the streamed reply, at most every 500 ms, by session and message id.
import { logger } from "../../shared/utils/logger";
import { newMessage, REFERENCE_TAG, type Message, type Session } from "../records";
import { Locale } from "../../shared/locales/locale";
import { ReplyTooLongError, SignInEndedError } from "../service/ai-client";
import { serviceClient } from "../service/client";
import { coalesceWrites } from "../stored/write-pace";
import { useSessionStore } from "../session/session-state";
import { appendMessageTo, getSessionById, updateMessageById, updateSessionById } from "../session/session-writes";
import { StreamingControllers } from "../session/reply-controllers";
import { announceNewest } from "../session/session-events";
import { PLACEHOLDER_TEXT, withErrorBlock } from "./reply-states";
import { requestMessagesFor } from "./request-window";
import { startSummaryIfDue } from "./summarize";

export const UPDATE_INTERVAL_MS = 500;
export const REFERENCES_ADDED_TEXT = "References added 👍";

function isActive(sessionId: string): boolean {
  const { sessions, activeSessionIndex } = useSessionStore.getState();
  return sessions[activeSessionIndex]?.id === sessionId;
}

function findMessage(sessionId: string, messageId: string): Message | undefined {
  const messages = getSessionById(sessionId)?.messages ?? [];
  for (let i = messages.length - 1; i >= 0; i--) if (messages[i].id === messageId) return messages[i];
  return undefined;
}

/**
 * Answers the newest message of the session as this snapshot holds it (the user's message is its
 * last). Everything it writes goes to that session by id, whichever session is active meanwhile.
 */
export function requestBotReply(session: Session): Promise<void> {
  const messages = session.messages;
  const sessionId = session.id;

  if (messages.length >= 2 && messages[messages.length - 2].mode === REFERENCE_TAG) {
    const references = messages[messages.length - 1].content;
    updateSessionById(sessionId, (s) => {
      s.references = references;
      s.messages.push(newMessage({ role: "assistant", content: REFERENCES_ADDED_TEXT }));
    });
    if (isActive(sessionId)) announceNewest();
    return Promise.resolve();
  }

  // One snapshot of the session, and of the replies running beside it, is what the request and
  // the summary beside it are made of.
  const running = StreamingControllers.running();
  const requestMessages = requestMessagesFor(session, running);
  // Without a mode the request list is empty and nothing is summarised (the list has said why).
  if (session.mode) startSummaryIfDue(session, running);
  logger.debug("[Chat] requestMessages", { count: requestMessages.length, roles: requestMessages.map((m) => m.role) });
  const placeholder = newMessage({ role: "assistant", content: PLACEHOLDER_TEXT });
  // The placeholder and the streamed pieces are intermediate states: their writes are coalesced,
  // and the reply's end (finish, failure, stop) is written at once.
  coalesceWrites(() => appendMessageTo(sessionId, placeholder));
  const messageId = placeholder.id;
  logger.debug("[Chat] Processing message with mode:", session.mode?.id ?? "undefined");

  const write = (patch: Partial<Message>) => {
    if (updateMessageById(sessionId, messageId, patch) && isActive(sessionId)) announceNewest();
  };
  let lastApplied = Number.NEGATIVE_INFINITY;

  return new Promise<void>((resolve) => {
    void serviceClient.llm.send({
      messages: requestMessages,
      config: { stream: true },
      onController: (controller) => StreamingControllers.add(messageId, controller),
      onUpdate: (fullText) => {
        if (!fullText) return;
        const now = Date.now();
        if (now - lastApplied < UPDATE_INTERVAL_MS) return;
        lastApplied = now;
        coalesceWrites(() => write({ content: fullText, streaming: true }));
      },
      // The end is written while the request still counts as running here, so that a document
      // another copy wrote meanwhile cannot take the place of this copy's version of the reply.
      onFinish: (text) => {
        write({ content: text, streaming: false });
        StreamingControllers.remove(messageId);
        resolve();
      },
      onError: (error) => {
        const stopped = error.message.includes("aborted");
        const current = findMessage(sessionId, messageId);
        if (current) {
          // A sign-in the service no longer knows: the way on is signing in again.
          const wayOn = error instanceof SignInEndedError ? `\n\n${Locale.Error.Unauthorized}` : "";
          // A reply stopped at its bound keeps all it brought within it, not only what was shown.
          const kept = (error instanceof ReplyTooLongError && error.keptText) || current.content;
          write({
            ...(stopped ? {} : { isError: true }),
            content: withErrorBlock(kept, error.message) + wayOn,
            streaming: false,
          });
        }
        StreamingControllers.remove(messageId);
        console.error("[Chat] failed ", error);
        resolve();
      },
    });
  });
}
