// Limits on what is drawn without being asked. The Markdown parser's own bounds (time, tree size
// and depth) are in the parser; these are the ones known from the text alone.

/** Longer texts (UTF-16 code units) are shown as plain text, without a parse. */
export const MAX_MARKDOWN_LENGTH = 50_000;
/** Longer diagram sources are drawn only on request. */
export const MAX_AUTO_DIAGRAM_LENGTH = 10_000;
export const MAX_AUTO_DIAGRAM_LINES = 300;

/** Whether a diagram source is small enough to be drawn without being asked. */
export function drawsDiagramAutomatically(source: string): boolean {
  if (source.length > MAX_AUTO_DIAGRAM_LENGTH) return false;
  let lines = 1;
  for (let i = source.indexOf("\n"); i >= 0; i = source.indexOf("\n", i + 1)) {
    if (++lines > MAX_AUTO_DIAGRAM_LINES) return false;
  }
  return true;
}
