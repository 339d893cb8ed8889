// Which messages may reach the AI service, and the memory prompt that leads a summary request.
import { Locale } from "../../shared/locales/locale";
import { newMessage, REFERENCE_TAG, REFERENCE_VIEW_TAG, type Message, type Session } from "../records";
import { isPlaceholderReply } from "./reply-states";

/**
 * Deleted messages stay sendable; errors, reference turns, shown references, replies still
 * streaming and replies that never got a piece of text (a placeholder, stopped or not) never are.
 */
export function isSendableMessage(message: Message | null | undefined): boolean {
  if (!message || message.isError || message.streaming === true || isPlaceholderReply(message)) return false;
  return message.mode !== REFERENCE_TAG && message.mode !== REFERENCE_VIEW_TAG;
}

/** Messages the recent window holds when its mode sets no count. */
export const DEFAULT_HISTORY_COUNT = 1;

/**
 * How many of the newest messages the recent window reaches: the mode's count, at least one, as
 * the user's newest message always goes. The summaries take what lies before them.
 */
export function windowCount(session: Pick<Session, "mode">): number {
  return Math.max(session.mode?.AIModelSettings?.historyMessageCount ?? DEFAULT_HISTORY_COUNT, 1);
}

export function memoryPromptFor(session: Pick<Session, "memory">): Message {
  return newMessage({
    role: "system",
    content: session.memory ? Locale.Store.Prompt.History(session.memory) : "",
  });
}
