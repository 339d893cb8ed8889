// The text exports of a conversation: a Markdown document and a chat-dataset JSON document.

export interface ExportMessage {
  role: string;
  content: string;
}

export interface MarkdownLabels {
  user: string;
  ai: string;
}

export function markdownExport(messages: readonly ExportMessage[], topic: string, labels: MarkdownLabels): string {
  const sections = messages.map((m) =>
    m.role === "user" ? `## ${labels.user}:\n${m.content}` : `## ${labels.ai}:\n${m.content.trim()}`,
  );
  return `# ${topic}\n\n${sections.join("\n\n")}`;
}

export interface JsonExportDocument {
  messages: ExportMessage[];
}

export function jsonExportDocument(
  messages: readonly ExportMessage[],
  topic: string,
  systemIntro: string,
): JsonExportDocument {
  return {
    messages: [
      { role: "system", content: `${systemIntro} ${topic}` },
      ...messages.map((m) => ({ role: m.role, content: m.content })),
    ],
  };
}

// The JSON preview shows the document as a fenced code block, indented for reading.
export function jsonPreviewMarkdown(doc: JsonExportDocument): string {
  return "```json\n" + JSON.stringify(doc, null, 2) + "\n```";
}
