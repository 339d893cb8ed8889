// "See reference" and "Edit reference": show the session's reference text; editing also asks anew.
import { newMessage, REFERENCE_VIEW_TAG } from "../../engine/records";
import { getCurrentSession } from "../../engine/session/session-reads";
import { appendMessage } from "../../engine/session/session-writes";

export const NO_REFERENCES_TEXT = "No references";

export function referencesText(references: string | undefined): string {
  return references ? `Here're the references: \n${references}` : NO_REFERENCES_TEXT;
}

/**
 * Appends the request and the reference text. The answer is kept out of requests but, unlike a
 * reference question, leaves the user's next message alone: that is usually a question about it.
 */
export function showReferences(request: string): void {
  appendMessage(newMessage({ role: "user", content: request }));
  appendMessage(
    newMessage({
      role: "assistant",
      content: referencesText(getCurrentSession()?.references),
      mode: REFERENCE_VIEW_TAG,
    }),
  );
}
