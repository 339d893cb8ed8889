// "Order JSON": JSON or JSON5 with every object's keys sorted, written as compact JSON. Numbers
// keep every digit as written: a parsed number would lose digits (12345678901234567890), its
// trailing zeros (1.10) or its exponent (1e2). Only the forms JSON lacks are rewritten (+1, .5,
// 5., 0x1F); NaN and Infinity, which JSON cannot hold, are answered as such.
import JSON5 from "json5";

// One JSON5 token at a time, left to right; every alternative is linear in what it consumes.
// Strings in either quote (an unclosed one runs to the end), both comment forms, numeric
// literals (not followed by an identifier character), blanks, identifiers, and runs of the other
// characters. Any character outside ASCII that is not blank counts as part of an identifier.
const ID_PART = String.raw`(?:[\w$\\]|[^\s\x00-\x7f])`;
const NUMBER = String.raw`[+-]?(?:Infinity|NaN|0[xX][0-9a-fA-F]+|(?:(?:0|[1-9]\d*)(?:\.\d*)?|\.\d+)(?:[eE][+-]?\d+)?)(?!${ID_PART})`;
const TOKEN = new RegExp(
  [
    String.raw`("(?:[^"\\]+|\\[\s\S])*"?|'(?:[^'\\]+|\\[\s\S])*'?)`,
    String.raw`(\/\/[^\n\r\u2028\u2029]*)`,
    String.raw`(\/\*[\s\S]*?(?:\*\/|$))`,
    `(${NUMBER})`,
    String.raw`(\s+)`,
    `(${ID_PART}+)`,
    String.raw`([^"'/+\-.\w$\\\s\x80-\uffff]+|[\s\S])`,
  ].join("|"),
  "y",
);

// The kinds in the order of the pattern's groups.
const KINDS = ["string", "line", "block", "number", "space", "word", "other"] as const;
type TokenKind = (typeof KINDS)[number];

/** Calls `visit` with each token in order until it returns true. */
function eachToken(text: string, visit: (kind: TokenKind, start: number, end: number) => boolean | void): void {
  TOKEN.lastIndex = 0;
  for (let m = TOKEN.exec(text); m && m[0].length > 0; m = TOKEN.exec(text)) {
    let group = 1;
    while (m[group] === undefined) group++;
    if (visit(KINDS[group - 1], m.index, m.index + m[0].length)) return;
  }
}

/** Removes the first "//" comment outside strings and block comments, through its line break. */
export function removeCodeComments(text: string): string {
  let comment = -1;
  eachToken(text, (kind, start) => {
    if (kind !== "line") return false;
    comment = start;
    return true;
  });
  if (comment < 0) return text;
  const lineEnd = text.indexOf("\n", comment);
  return lineEnd === -1 ? text : text.slice(0, comment) + text.slice(lineEnd + 1);
}

// Canonical array indexes, which JavaScript objects (and so JSON.stringify) put first, in numeric order.
const ARRAY_INDEX = /^(?:0|[1-9]\d*)$/;
const MAX_ARRAY_INDEX = 4294967294;
const isArrayIndex = (key: string) => ARRAY_INDEX.test(key) && Number(key) <= MAX_ARRAY_INDEX;

/** An object's keys in the order they are written: array indexes by value, then the rest sorted. */
function orderedKeys(record: Record<string, unknown>): string[] {
  const keys = Object.keys(record);
  const indexes = keys.filter(isArrayIndex).sort((a, b) => Number(a) - Number(b));
  const others = keys.filter((key) => !isArrayIndex(key)).sort();
  return [...indexes, ...others];
}

/**
 * Writes the value as compact JSON with every object's keys in order. It keeps its own stack
 * instead of recursing, so a value nested as deeply as the parser allows is written too.
 */
function writeOrdered(root: unknown, writeLeaf: (value: unknown) => string): string {
  interface Open {
    entries: Array<[prefix: string, value: unknown]>;
    next: number;
    close: string;
  }
  const out: string[] = [];
  const stack: Open[] = [];
  const begin = (value: unknown) => {
    if (Array.isArray(value)) {
      out.push("[");
      stack.push({ entries: value.map((item) => ["", item]), next: 0, close: "]" });
    } else if (value !== null && typeof value === "object") {
      const record = value as Record<string, unknown>;
      out.push("{");
      stack.push({
        entries: orderedKeys(record).map((key) => [`${JSON.stringify(key)}:`, record[key]]),
        next: 0,
        close: "}",
      });
    } else {
      out.push(writeLeaf(value));
    }
  };
  begin(root);
  while (stack.length > 0) {
    const open = stack[stack.length - 1];
    if (open.next === open.entries.length) {
      out.push(open.close);
      stack.pop();
      continue;
    }
    const [prefix, value] = open.entries[open.next];
    out.push(open.next > 0 ? `,${prefix}` : prefix);
    open.next++;
    begin(value);
  }
  return out.join("");
}

/** A value that JSON has no way to write; the answer says which. */
class NotJson extends Error {}

/**
 * A number as JSON writes it, every written digit kept: "+" dropped, ".5" as 0.5, "5." as 5,
 * hexadecimal in decimal. NaN and Infinity have no JSON form.
 */
export function jsonNumber(written: string): string {
  const sign = written.startsWith("-") ? "-" : "";
  const unsigned = written.replace(/^[+-]/, "");
  if (unsigned === "NaN" || unsigned === "Infinity") throw new NotJson(`${written} cannot be written as JSON`);
  if (/^0x/i.test(unsigned)) return sign + BigInt(unsigned).toString();
  const m = /^(\d*)(?:\.(\d*))?([eE][+-]?\d+)?$/.exec(unsigned)!;
  const [, whole, fraction, exponent = ""] = m;
  return `${sign}${whole || "0"}${fraction ? `.${fraction}` : ""}${exponent}`;
}

function parseLoose(text: string): unknown {
  try {
    return JSON.parse(text);
  } catch {
    return JSON5.parse(text);
  }
}

function newMarker(text: string): string {
  for (;;) {
    const nonce = Math.random().toString(36).slice(2, 12);
    if (!text.includes(nonce)) return `\u0000${nonce}:`;
  }
}

/**
 * Every number in a value position becomes a string holding a marker and its index, so the
 * parsers carry its text through untouched. A numeric literal and a string are allowed in
 * exactly the same places, so the marked text parses exactly when the original does; a number
 * before ":" (a key, which JSON5 refuses) is left for the parser to refuse.
 */
function markNumbers(text: string, marker: string): { marked: string; numbers: string[] } {
  const numbers: string[] = [];
  const parts: string[] = [];
  let copied = 0;
  let pending: { start: number; end: number } | null = null;
  const mark = ({ start, end }: { start: number; end: number }) => {
    parts.push(text.slice(copied, start), JSON.stringify(marker + numbers.length));
    numbers.push(text.slice(start, end));
    copied = end;
  };
  eachToken(text, (kind, start, end) => {
    if (kind === "space" || kind === "line" || kind === "block") return;
    if (pending && !(kind === "other" && text[start] === ":")) mark(pending);
    pending = kind === "number" ? { start, end } : null;
  });
  if (pending) mark(pending);
  parts.push(text.slice(copied));
  return { marked: parts.join(""), numbers };
}

export function orderJson(text: string): string {
  let value: unknown;
  let marker: string;
  let numbers: string[];
  try {
    const source = removeCodeComments(text);
    marker = newMarker(source);
    const marked = markNumbers(source, marker);
    numbers = marked.numbers;
    value = parseLoose(marked.marked);
  } catch {
    return "Error";
  }
  // Every marked number is a string that starts with the marker; no other string holds it.
  const writeLeaf = (leaf: unknown) =>
    typeof leaf === "string" && leaf.startsWith(marker)
      ? jsonNumber(numbers[Number(leaf.slice(marker.length))])
      : JSON.stringify(leaf);
  try {
    return writeOrdered(value, writeLeaf);
  } catch (error) {
    return error instanceof NotJson ? `Error: ${error.message}` : "Error";
  }
}
