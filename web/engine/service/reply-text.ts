// The text of a reply that came as one JSON document.
function nonEmpty(value: unknown): value is string {
  return typeof value === "string" && value.length > 0;
}

export function replyTextOf(reply: unknown): string {
  if (typeof reply !== "object" || reply === null) return "";
  const r = reply as { content?: unknown; message?: unknown; choices?: unknown };
  if (nonEmpty(r.content)) return r.content;
  if (nonEmpty(r.message)) return r.message;
  if (Array.isArray(r.choices)) {
    const first = r.choices[0] as { message?: { content?: unknown } } | undefined;
    const content = first?.message?.content;
    if (nonEmpty(content)) return content;
  }
  return "";
}
