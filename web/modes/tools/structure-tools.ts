// Tools that read structure: the first HTML content of an XML feed, Markdown bullets as levels.

const NO_HTML = "No HTML content found!";

export function extractHtmlContent(text: string): string {
  try {
    const doc = new DOMParser().parseFromString(text, "text/xml");
    if (doc.getElementsByTagName("parsererror").length > 0) return NO_HTML;
    const content = doc.getElementsByTagName("content")[0];
    const html = content?.textContent ?? "";
    return content?.getAttribute("type") === "html" && html ? html : NO_HTML;
  } catch {
    return NO_HTML;
  }
}

export function markdownToNestedArray(text: string): string {
  const levelOfIndent = new Map<number, number>();
  const records: { indentLevel: number; text: string }[] = [];
  let level = -1;
  let previousIndent = -1;
  for (const line of text.split("\n")) {
    const trimmed = line.trim();
    if (!trimmed.startsWith("- ")) continue;
    const indent = /^\s*/.exec(line)![0].length;
    const known = levelOfIndent.get(indent);
    if (known !== undefined) level = known;
    else {
      if (indent > previousIndent) level += 1;
      levelOfIndent.set(indent, level);
    }
    previousIndent = indent;
    records.push({ indentLevel: level, text: trimmed.slice(2) });
  }
  return JSON.stringify(records);
}
