// The states a reply message passes through, read from the message alone: a placeholder before
// the first piece, streaming, then finished, stopped or failed.
import type { Message } from "../records";
import { errorBlock } from "./pretty-json";

export const PLACEHOLDER_TEXT = "loading...";

/** What a reply holds once it ended by a stop or a failure: its text so far, then the error block. */
export function withErrorBlock(content: string, message: string): string {
  return `${content}\n\n${errorBlock(message)}`;
}

// Where the error block of a stopped or failed reply begins, and how much may follow it (the way
// on after a refused sign-in): a block further from the end belongs to the reply's own text.
const ERROR_BLOCK_START = '\n\n```json\n{\n  "error": true,';
const MAX_ENDING_LENGTH = 4_000;

/** How a stopped or failed reply ended: its error block and what follows it; null for any other text. */
export function errorEnding(content: string): string | null {
  const end = content.slice(-MAX_ENDING_LENGTH);
  const at = end.lastIndexOf(ERROR_BLOCK_START);
  return at < 0 ? null : end.slice(at + 2);
}

/** An assistant message that holds no text of its reply yet: the placeholder, also after a stop. */
export function isPlaceholderReply(message: Pick<Message, "role" | "content" | "streaming">): boolean {
  if (message.role !== "assistant" || typeof message.content !== "string" || message.streaming === true) return false;
  return message.content === PLACEHOLDER_TEXT || message.content.startsWith(`${PLACEHOLDER_TEXT}\n\n\`\`\`json\n`);
}

/** A reply that was still to come or streaming when it was stored: the placeholder, or `streaming` set. */
export function isUnendedReply(message: Message): boolean {
  return (
    message.streaming === true ||
    (message.role === "assistant" && message.streaming === undefined && message.content === PLACEHOLDER_TEXT)
  );
}

// The page that ran the request went away (closed, reloaded, killed) before the reply ended.
export const LEFT_RUNNING_MESSAGE = "The request was aborted: the page went away before the reply ended";

/** The stopped state, as the Stop action leaves a reply: its text so far and the error block. */
export function stoppedReply(message: Message, reason: string = LEFT_RUNNING_MESSAGE): Message {
  return { ...message, content: withErrorBlock(message.content ?? "", reason), streaming: false };
}
