// Renews a session's memory: older messages outside the recent window are summarised by the AI
// service, and the summary lands in the session that asked, found by id.
import { Locale } from "../../shared/locales/locale";
import { logger } from "../../shared/utils/logger";
import { estimateMessagesTokens, estimateTokens, newMessage, type Message, type Session } from "../records";
import { serviceClient } from "../service/client";
import { getCurrentSession, updateSessionById } from "../session/session-store";
import { isSendableMessage, memoryPromptFor } from "./messages";

export const SUMMARY_TOKEN_THRESHOLD = 4000;
const DEFAULT_KEEP = 4;

/**
 * Sendable messages from the summarised position up to the recent window. Above the threshold
 * only the newest `historyMessageCount` of them are kept. Walks back from the window so a long,
 * never summarised conversation stops early.
 */
export function summaryCandidates(session: Session): Message[] {
  const hmc = session.mode?.AIModelSettings?.historyMessageCount;
  const messages = session.messages;
  const end = hmc === undefined || hmc === null ? messages.length : messages.length - hmc;
  const start = Math.max(session.summarizedUntil ?? 0, session.contextStart ?? 0);
  const keep = hmc ?? DEFAULT_KEEP;
  const collected: Message[] = [];
  let total = 0;
  for (let i = end - 1; i >= start; i--) {
    const message = messages[i];
    if (!isSendableMessage(message)) continue;
    collected.push(message);
    if (typeof message.content === "string") total += estimateTokens(message.content);
    if (total > SUMMARY_TOKEN_THRESHOLD && collected.length >= keep) break;
  }
  const chosen = total > SUMMARY_TOKEN_THRESHOLD ? collected.slice(0, keep) : collected;
  return chosen.reverse();
}

export function summarizeSession(): void {
  const session = getCurrentSession();
  if (!session?.mode) {
    console.error("[summarizeSession] No mode found, skipping summarization");
    return;
  }
  const candidates = summaryCandidates(session);
  if (candidates.length === 0) return;
  const list = [memoryPromptFor(session), ...candidates];
  const estimate = estimateMessagesTokens(list);
  logger.info("[Chat History] ", { messages: list.length }, estimate);
  const sessionId = session.id;
  void serviceClient.llm.send({
    messages: [...list, newMessage({ role: "system", content: Locale.Store.Prompt.Summarize })],
    config: { stream: false },
    onFinish: (text) => {
      logger.info("[Summarized memory] ", { length: text.length });
      updateSessionById(sessionId, (s) => {
        s.memory = text;
        s.summarizedUntil = s.messages.length;
      });
    },
    onError: (error) => console.error("[Summarize] ", error),
  });
}
