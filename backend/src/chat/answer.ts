// What the stand-in AI service says: an echo of the question with a little of every kind of
// Markdown the page renders, a short summary for memory requests and a few words for titles.
export interface ChatTurn {
  role: string;
  content?: string;
}

export function lastOf(messages: ChatTurn[], role: string): ChatTurn | undefined {
  for (let i = messages.length - 1; i >= 0; i--) if (messages[i].role === role) return messages[i];
  return undefined;
}

function wordsOf(text: string, count: number): string {
  return text.split(/\s+/).filter(Boolean).slice(0, count).join(" ");
}

function isTitleRequest(last: ChatTurn | undefined): boolean {
  return last?.role === "user" && /\btitle\b|标题/i.test(last.content ?? "") && (last.content ?? "").length > 60;
}

export function answerFor(messages: ChatTurn[]): string {
  const last = messages[messages.length - 1];
  const firstUser = messages.find((m) => m.role === "user" && m.content)?.content ?? "";
  if (isTitleRequest(last)) return wordsOf(firstUser, 4) || "Local conversation";
  if (last?.role === "system") {
    const asked = messages.filter((m) => m.role === "user" && m.content).map((m) => wordsOf(m.content ?? "", 8));
    return `The user asked about: ${asked.join("; ") || "nothing yet"}.`;
  }
  const question = lastOf(messages, "user")?.content ?? "";
  const quoted = question
    .split("\n")
    .map((line) => `> ${line}`)
    .join("\n");
  return [
    "You asked:",
    "",
    quoted,
    "",
    "This answer comes from the **local stand-in** of the AI chat service, so the page can be tried without a network.",
    "",
    "| What | Value |",
    "|---|---|",
    `| Messages received | ${messages.length} |`,
    `| Characters in the question | ${[...question].length} |`,
    "",
    "```ts",
    "function greet(name: string): string {",
    "  return `Hello, ${name}!`;",
    "}",
    "```",
    "",
    "```mermaid",
    "graph LR",
    "  Q[Question] --> B[Local backend]",
    "  B --> A[Streamed answer]",
    "```",
  ].join("\n");
}

/** Cuts a text into small pieces so a stream looks like one. */
export function piecesOf(text: string, size = 12): string[] {
  const pieces: string[] = [];
  const chars = [...text];
  for (let i = 0; i < chars.length; i += size) pieces.push(chars.slice(i, i + size).join(""));
  return pieces;
}
