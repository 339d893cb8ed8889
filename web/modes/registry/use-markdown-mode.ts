import type { Mode } from "../../engine/records";

/** Keeps the conversation and lets every later message stand unanswered, with no request. */
export function makeUseMarkdownMode(): Mode {
  return { id: "use-markdown", name: "⬇️ Use Markdown", onNewMessage: () => {} };
}
