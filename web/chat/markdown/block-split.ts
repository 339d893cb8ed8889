// Where a message's Markdown can be cut into top-level blocks that parse alone exactly as they do
// in the whole text, whatever text is appended later: at a line that follows a blank line and
// starts at its first column, outside a fenced code block or an HTML block that blank lines do not
// end, and that is no list item after a list (a list goes on across blank lines, and a later item
// makes it loose). Such a line ends every open block (a container goes on after a blank line only with
// indentation or its marker), and only complete lines are looked at, so a cut never moves once it
// is made. Link reference definitions and footnotes join blocks apart; the view parses a text that
// has them whole.

const BLANK = /^[ \t]*\r?$/;
const LIST_ITEM = /^(?:[-+*]|\d{1,9}[.)])(?:[ \t]|$)/;
const LIST_START = /^ {0,3}(?:[-+*]|\d{1,9}[.)])(?:[ \t]|$)/;
const FENCE = /^ {0,3}(`{3,}|~{3,})(.*)$/;
// HTML blocks that end at a line holding their end marker, blank lines or not.
const HTML_TO_MARKER: [start: RegExp, end: RegExp][] = [
  [/^ {0,3}<(?:script|pre|style|textarea)(?:[ \t>]|$)/i, /<\/(?:script|pre|style|textarea)>/i],
  [/^ {0,3}<!--/, /-->/],
  [/^ {0,3}<\?/, /\?>/],
  [/^ {0,3}<![A-Za-z]/, />/],
  [/^ {0,3}<!\[CDATA\[/, /\]\]>/],
];
// HTML blocks that end at a blank line, in which a fence line is no fence: one that opens with a
// block-level tag (it may interrupt a paragraph), or with any lone tag after a blank line.
const HTML_BLOCK_TAG =
  /^ {0,3}<\/?(?:address|article|aside|base|basefont|blockquote|body|caption|center|col|colgroup|dd|details|dialog|dir|div|dl|dt|fieldset|figcaption|figure|footer|form|frame|frameset|h[1-6]|head|header|hr|html|iframe|legend|li|link|main|menu|menuitem|nav|noframes|ol|optgroup|option|p|param|search|section|summary|table|tbody|td|tfoot|th|thead|title|tr|track|ul)(?:[ \t>]|\/>|$)/i;
const HTML_LONE_TAG = /^ {0,3}(?:<[A-Za-z][A-Za-z0-9-]*(?:[ \t][^<>]*)?\/?>|<\/[A-Za-z][A-Za-z0-9-]*[ \t]*>)[ \t]*$/;

type Open = { fence: string } | { htmlEnd: RegExp } | "html-to-blank" | null;

function opened(line: string, afterBlank: boolean): Open {
  const fence = FENCE.exec(line);
  // A backtick fence's info string holds no backtick (else the line is a code span).
  if (fence && !(fence[1][0] === "`" && fence[2].includes("`"))) return { fence: fence[1] };
  for (const [start, end] of HTML_TO_MARKER) if (start.test(line)) return end.test(line) ? null : { htmlEnd: end };
  if (HTML_BLOCK_TAG.test(line) || (afterBlank && HTML_LONE_TAG.test(line))) return "html-to-blank";
  return null;
}

function closes(open: Exclude<Open, null>, line: string): boolean {
  if (open === "html-to-blank") return BLANK.test(line);
  if ("htmlEnd" in open) return open.htmlEnd.test(line);
  const fence = FENCE.exec(line);
  return (
    fence !== null && fence[1][0] === open.fence[0] && fence[1].length >= open.fence.length && BLANK.test(fence[2])
  );
}

/**
 * The offsets after `start` at which a block begins (`start` itself is one: the text before it
 * was cut there, or it is 0). The text from the last of them on is the unfinished tail.
 */
export function blockStarts(text: string, start = 0): number[] {
  const starts: number[] = [];
  let open: Open = null;
  let afterBlank = true;
  // Whether the block holds a list, which an item after a blank line would go on with.
  let inList = false;
  let at = start;
  for (;;) {
    const end = text.indexOf("\n", at);
    // The last line may still grow: nothing is decided on it.
    if (end < 0) break;
    const line = text.slice(at, end);
    if (open) {
      if (closes(open, line)) open = null;
      afterBlank = open === null && BLANK.test(line);
    } else if (BLANK.test(line)) {
      afterBlank = true;
    } else {
      const first = line.charCodeAt(0);
      // Not a space or a tab: the line starts at its first column.
      if (afterBlank && at > start && first !== 32 && first !== 9 && !(inList && LIST_ITEM.test(line))) {
        starts.push(at);
        inList = false;
      }
      inList ||= LIST_START.test(line);
      open = opened(line, afterBlank);
      afterBlank = false;
    }
    at = end + 1;
  }
  return starts;
}

/** The text's top-level blocks, in order; they join to the text. */
export function splitBlocks(text: string): string[] {
  const starts = [0, ...blockStarts(text)];
  return starts.map((s, i) => text.slice(s, starts[i + 1] ?? text.length));
}

/**
 * Blocks are parsed and drawn in runs of at least this many characters: a reply of thousands of
 * short paragraphs is a few hundred runs, not thousands of parses.
 */
export const RUN_CHARS = 1_500;

/**
 * Cuts a growing text into runs of whole blocks and keeps them: each call with a longer text of
 * the same beginning looks again only at the unfinished last run, and hands back the same
 * strings for the runs before it.
 */
export class BlockRuns {
  private text = "";
  /** Finished runs, and where the unfinished one begins. */
  private runs: string[] = [];
  private tailStart = 0;
  private last: string[] = [];

  split(text: string): string[] {
    if (text === this.text && this.last.length) return this.last;
    if (text.length < this.tailStart || !text.startsWith(this.text.slice(0, this.tailStart))) {
      this.runs = [];
      this.tailStart = 0;
    }
    this.text = text;
    for (const s of blockStarts(text, this.tailStart)) {
      if (s - this.tailStart < RUN_CHARS) continue;
      this.runs.push(text.slice(this.tailStart, s));
      this.tailStart = s;
    }
    const tail = text.slice(this.tailStart);
    this.last = tail || !this.runs.length ? [...this.runs, tail] : [...this.runs];
    return this.last;
  }
}
