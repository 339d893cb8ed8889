import type { Mode } from "../../engine/records";

/** Keeps the conversation and lets every later message stand unanswered, with no request. */
export const USE_MARKDOWN_ID = "use-markdown";

export function makeUseMarkdownMode(): Mode {
  return { id: USE_MARKDOWN_ID, name: "⬇️ Use Markdown", onNewMessage: () => {} };
}
