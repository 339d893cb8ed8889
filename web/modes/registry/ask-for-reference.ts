import { newMessage, REFERENCE_TAG } from "../../engine/records";
import { appendMessage } from "../../engine/session/session-writes";

export const REFERENCE_QUESTION = "What's the reference information?";

/** Asks for reference text; the chat engine takes the next message as the session's references. */
export function askForReference(): void {
  appendMessage(newMessage({ role: "assistant", content: REFERENCE_QUESTION, mode: REFERENCE_TAG }));
}
