// Renews a session's memory: the messages that have left the recent window are summarised by the
// AI service, oldest first, each exactly once. The range is fixed when the request is made, and
// the summary lands in the session that asked, found by id, only while that range is still its
// conversation.
import { Locale } from "../../shared/locales/locale";
import { logger } from "../../shared/utils/logger";
import { estimateMessagesTokens, estimateTokens, newMessage, type Message, type Session } from "../records";
import { serviceClient } from "../service/client";
import { updateSessionById } from "../session/session-writes";
import type { RunningReplies } from "../session/reply-controllers";
import { isSendableMessage, memoryPromptFor, windowCount } from "./messages";
import { isUnendedReply } from "./reply-states";

export const SUMMARY_TOKEN_THRESHOLD = 4000;
const DEFAULT_KEEP = 4;

/** The messages one summary covers: positions [start, end) of the session, and the sendable ones among them. */
export interface SummaryRange {
  start: number;
  end: number;
  /** Every message id in the range, in order: the conversation the summary was made of. */
  ids: string[];
  candidates: Message[];
}

// Sessions whose summary is under way: one at a time, so no message is summarised twice.
const summarising = new Set<string>();

/**
 * The next range to summarise: from the memory's bound (or the context start) towards the recent
 * window, stopping at a reply that is still running. Above the threshold a range ends once it
 * holds `historyMessageCount` messages (4 without one); what is left waits for the next summary.
 */
export function summaryRange(session: Session, running: RunningReplies): SummaryRange | null {
  const messages = session.messages;
  const start = Math.min(Math.max(session.summarizedUntil ?? 0, session.contextStart ?? 0), messages.length);
  const windowStart = messages.length - windowCount(session);
  if (windowStart <= start) return null;
  const keep = Math.max(session.mode?.AIModelSettings?.historyMessageCount ?? DEFAULT_KEEP, 1);
  const candidates: Message[] = [];
  let total = 0;
  let end = start;
  for (; end < windowStart; end++) {
    const message = messages[end];
    // A reply still to come is summarised once it has ended, with what follows it.
    if (isUnendedReply(message) || running[message.id]) break;
    if (!isSendableMessage(message)) continue;
    const tokens = typeof message.content === "string" ? estimateTokens(message.content) : 0;
    if (candidates.length >= keep && total + tokens > SUMMARY_TOKEN_THRESHOLD) break;
    candidates.push(message);
    total += tokens;
  }
  if (candidates.length === 0) return null;
  return { start, end, ids: messages.slice(start, end).map((m) => m.id), candidates };
}

// The summary becomes the memory only while the range it covers is still the session's
// conversation and its bound has not moved: a reset, a new context or another summary since
// leave it unused.
function applySummary(sessionId: string, range: SummaryRange, text: string): void {
  if (text.trim() === "") {
    console.error("[Summarize] The summary came back empty; the memory stays as it was");
    return;
  }
  updateSessionById(sessionId, (s) => {
    if (Math.max(s.summarizedUntil ?? 0, s.contextStart ?? 0) !== range.start || s.messages.length < range.end) return;
    for (let i = 0; i < range.ids.length; i++) if (s.messages[range.start + i].id !== range.ids[i]) return;
    s.memory = text;
    s.summarizedUntil = range.end;
  });
}

/** True when a request of the session renews its memory beside it. */
export function summarisesBeside(session: Session): boolean {
  return Boolean(session.mode?.AIModelSettings?.sendMemory);
}

/**
 * The summary step of a request: starts a summary of the session as it is in this snapshot, when
 * its mode sends memory, there is something to summarise and none is under way. Does not wait
 * for it; true when one was started.
 */
export function startSummaryIfDue(session: Session, running: RunningReplies): boolean {
  if (!session.mode) {
    console.error("[summarizeSession] No mode found, skipping summarization");
    return false;
  }
  if (!summarisesBeside(session) || summarising.has(session.id)) return false;
  const range = summaryRange(session, running);
  if (!range) return false;
  const list = [memoryPromptFor(session), ...range.candidates];
  const estimate = estimateMessagesTokens(list);
  logger.info("[Chat History] ", { messages: list.length }, estimate);
  const sessionId = session.id;
  summarising.add(sessionId);
  void serviceClient.llm.send({
    messages: [...list, newMessage({ role: "system", content: Locale.Store.Prompt.Summarize })],
    config: { stream: false },
    onFinish: (text) => {
      summarising.delete(sessionId);
      logger.info("[Summarized memory] ", { length: text.length });
      applySummary(sessionId, range, text);
    },
    onError: (error) => {
      summarising.delete(sessionId);
      console.error("[Summarize] ", error);
    },
  });
  return true;
}
