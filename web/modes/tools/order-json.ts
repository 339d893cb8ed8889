// "Order JSON": JSON or JSON5 with every object's keys sorted, written compactly. Numbers come
// out as they were written: a parsed number would lose digits (12345678901234567890), its
// trailing zeros (1.10) or its exponent (1e2).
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

export function sortKeysDeep(value: unknown): unknown {
  if (Array.isArray(value)) return value.map(sortKeysDeep);
  if (value === null || typeof value !== "object") return value;
  const record = value as Record<string, unknown>;
  // fromEntries defines own properties, so a "__proto__" key stays a key.
  return Object.fromEntries(
    Object.keys(record)
      .sort()
      .map((key) => [key, sortKeysDeep(record[key])]),
  );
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

function escapeRegExp(text: string): string {
  return text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
}

export function orderJson(text: string): string {
  try {
    const source = removeCodeComments(text);
    const marker = newMarker(source);
    const { marked, numbers } = markNumbers(source, marker);
    const written = JSON.stringify(sortKeysDeep(parseLoose(marked)));
    // The marker's NUL is always written escaped, so it shows as "\u0000" in the output.
    const quoted = new RegExp(`"${escapeRegExp(JSON.stringify(marker).slice(1, -1))}(\\d+)"`, "g");
    return written.replace(quoted, (_, i: string) => numbers[Number(i)]);
  } catch {
    // Neither JSON nor JSON5, or nested too deeply to copy.
    return "Error";
  }
}
