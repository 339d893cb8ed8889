// What a request carries: seed messages, references, memory and the recent window, which walks
// back from the newest message within a message count and a token budget. Built from one
// snapshot of the session, passed along.
import { logger } from "../../shared/utils/logger";
import { estimateTokens, newMessage, REFERENCE_TAG, type Message, type SeedMessage, type Session } from "../records";
import type { RunningReplies } from "../session/reply-controllers";
import { DEFAULT_HISTORY_COUNT, isSendableMessage, memoryPromptFor } from "./messages";

export { DEFAULT_HISTORY_COUNT };
export const DEFAULT_MAX_TOKENS = 2000;

export type RequestMessage = SeedMessage;

function tokensOf(message: Message): number {
  return typeof message.content === "string" ? estimateTokens(message.content) : 0;
}

/**
 * The recent window of one session, oldest first. A reply still running (its placeholder
 * included, before any text) is not part of the talk yet.
 */
export function recentWindow(session: Session, running: RunningReplies): Message[] {
  logger.debug("[Getting prompt], session: ", session.id);
  const settings = session.mode?.AIModelSettings;
  const count = settings?.historyMessageCount ?? DEFAULT_HISTORY_COUNT;
  const budget = settings?.max_tokens ?? DEFAULT_MAX_TOKENS;
  const lowest = session.contextStart ?? 0;
  const taken: Message[] = [];
  let total = 0;
  let stoppedAt = lowest - 1;
  for (let i = session.messages.length - 1; i >= lowest; i--) {
    const message = session.messages[i];
    if (!isSendableMessage(message) || running[message.id]) continue;
    const tokens = tokensOf(message);
    if (taken.length >= count || total + tokens > budget) {
      stoppedAt = i;
      break;
    }
    taken.push(message);
    total += tokens;
  }
  // A count or budget too small for the user's newest question would send a request without it:
  // that question always goes, ahead of the newer messages that were taken.
  if (!taken.some((m) => m.role === "user")) {
    for (let i = stoppedAt; i >= lowest; i--) {
      const message = session.messages[i];
      if (message.role === "user" && isSendableMessage(message)) {
        taken.push(message);
        break;
      }
    }
  }
  return taken.reverse();
}

/**
 * The request list of the session as it is in this snapshot: seeds, references, memory, the
 * recent window, and the memory recap when the mode sends memory. Starts nothing.
 */
export function requestMessagesFor(session: Session, running: RunningReplies): RequestMessage[] {
  const mode = session.mode;
  if (!mode) {
    console.error("[getMessagesWithMemory] No mode found");
    return [];
  }
  const list: RequestMessage[] = [...(mode.context ?? [])];
  if (session.references) {
    list.push(newMessage({ role: "user", content: session.references, mode: REFERENCE_TAG }));
  }
  if (session.memory) list.push(newMessage({ role: "system", content: session.memory }));
  list.push(...recentWindow(session, running));
  if (mode.AIModelSettings?.sendMemory && session.memory) list.push(memoryPromptFor(session));
  return list;
}
