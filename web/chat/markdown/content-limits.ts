// Limits above which a message is not parsed as Markdown: the parser and the DOM it builds grow
// faster than the text on deep nesting, huge tables and very long texts, and a stored message
// is drawn again at every start, so one hostile reply could freeze the page each time.

/** Longer texts (UTF-16 code units) are shown as plain text. */
export const MAX_MARKDOWN_LENGTH = 50_000;
/** Deeper block nesting (quotes, lists, indentation) is shown as plain text. */
export const MAX_BLOCK_NESTING = 32;
/** More table cell separators are shown as plain text. */
export const MAX_TABLE_PIPES = 5_000;
/** Longer diagram sources are drawn only on request. */
export const MAX_AUTO_DIAGRAM_LENGTH = 10_000;
export const MAX_AUTO_DIAGRAM_LINES = 300;

export type PlainReason = "length" | "nesting" | "table";

const FENCE = /^\s*(`{3,}|~{3,})/;

/** How deep a line's block prefix nests: one per quote or list marker, one per two columns of indent. */
export function lineNesting(line: string): number {
  let depth = 0;
  let columns = 0;
  for (let i = 0; i < line.length; i++) {
    const c = line[i];
    if (c === " ") columns += 1;
    else if (c === "\t") columns += 4;
    else if (c === ">") depth += 1;
    else if ((c === "-" || c === "*" || c === "+") && (line[i + 1] === " " || line[i + 1] === "\t")) depth += 1;
    else if (c >= "0" && c <= "9") {
      let j = i;
      while (j < line.length && line[j] >= "0" && line[j] <= "9") j++;
      if ((line[j] === "." || line[j] === ")") && line[j + 1] === " ") {
        depth += 1;
        i = j;
      } else break;
    } else break;
    if (depth + (columns >> 1) > MAX_BLOCK_NESTING) return depth + (columns >> 1);
  }
  return depth + (columns >> 1);
}

/** Why a text must be shown as plain text instead of Markdown, or null when it may be parsed. */
export function plainTextReason(text: string): PlainReason | null {
  if (text.length > MAX_MARKDOWN_LENGTH) return "length";
  let pipes = 0;
  let fence = "";
  let start = 0;
  while (start <= text.length) {
    let end = text.indexOf("\n", start);
    if (end < 0) end = text.length;
    const line = text.slice(start, end);
    start = end + 1;
    const open = FENCE.exec(line);
    if (fence) {
      // Code keeps its own indentation; it nests nothing.
      if (open && open[1][0] === fence[0] && open[1].length >= fence.length) fence = "";
      continue;
    }
    if (lineNesting(line) > MAX_BLOCK_NESTING) return "nesting";
    if (open) {
      fence = open[1];
      continue;
    }
    for (let i = line.indexOf("|"); i >= 0; i = line.indexOf("|", i + 1)) pipes++;
    if (pipes > MAX_TABLE_PIPES) return "table";
  }
  return null;
}

/** Whether a diagram source is small enough to be drawn without being asked. */
export function drawsDiagramAutomatically(source: string): boolean {
  if (source.length > MAX_AUTO_DIAGRAM_LENGTH) return false;
  let lines = 1;
  for (let i = source.indexOf("\n"); i >= 0; i = source.indexOf("\n", i + 1)) {
    if (++lines > MAX_AUTO_DIAGRAM_LINES) return false;
  }
  return true;
}
