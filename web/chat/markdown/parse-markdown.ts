// The page's one Markdown parser, in a worker, with the outcomes it gave kept by text: a block
// drawn again (another session opened and this one back, a page step, a reply grown past it) is
// drawn at once. A text whose parse ran out of time (the machine was busy, say) is tried again
// when the parser has nothing else to do, a few times at most, since a text built to be slow
// runs out every time.
import { MAX_MARKDOWN_LENGTH } from "./content-limits";
import { createParserWorker } from "./parser-worker";
import { TreeParser, type ParseOutcome } from "./tree-parser";

/** Outcomes kept, counted by the length of their texts (a tree's size follows its text's). */
const CACHE_CHARS = 1_000_000;
/** Parses of one text that may run out of time, the first one included. */
export const TIME_ATTEMPTS = 3;

// Browser tests make the worker's parses run long, to see them run out of time.
const stallMs =
  import.meta.env.VITE_BROWSER_TEST_HOOKS === "1"
    ? () => (globalThis as { __markdownStallMs?: number }).__markdownStallMs ?? 0
    : undefined;

const parser = new TreeParser({ createWorker: createParserWorker, stallMs });
// This module loads with the first Markdown view: the worker loads beside the page's own drawing.
parser.warm();
const outcomes = new Map<string, ParseOutcome>();
let cachedChars = 0;
/** Texts whose parse ran out of time: the parses of each begun so far. */
const timedOut = new Map<string, number>();

/** How a text is parsed: as a run of blocks, or whole (see parseMarkdownTree). */
export interface ParseMode {
  whole?: boolean;
}

// A text parsed whole is kept apart from the same text parsed as blocks.
const keyOf = (text: string, { whole = false }: ParseMode) => (whole ? `\u0000${text}` : text);

const isTimeOut = (outcome: ParseOutcome) => "plain" in outcome && outcome.plain === "time";

function keep(key: string, outcome: ParseOutcome): void {
  forget(key);
  outcomes.set(key, outcome);
  cachedChars += key.length;
  // Least recently used first.
  for (const oldest of outcomes.keys()) {
    if (cachedChars <= CACHE_CHARS || oldest === key) break;
    outcomes.delete(oldest);
    cachedChars -= oldest.length;
  }
}

function forget(key: string): void {
  if (outcomes.delete(key)) cachedChars -= key.length;
}

/** The outcome already known for a text, without waiting: too long, or parsed before. */
export function knownOutcome(text: string, mode: ParseMode = {}): ParseOutcome | undefined {
  if (text.length > MAX_MARKDOWN_LENGTH) return { plain: "length" };
  const key = keyOf(text, mode);
  const outcome = outcomes.get(key);
  if (!outcome) return undefined;
  outcomes.delete(key);
  outcomes.set(key, outcome);
  return outcome;
}

/** A view drew a newer text in place of this one (a streaming reply): its outcome need not be kept. */
export function forgetOutcome(text: string, mode: ParseMode = {}): void {
  forget(keyOf(text, mode));
}

/** Parses a text in the worker; rejects when `signal` aborts before the text's turn. */
export async function parseMarkdown(text: string, signal?: AbortSignal, mode: ParseMode = {}): Promise<ParseOutcome> {
  const known = knownOutcome(text, mode);
  if (known) return known;
  const key = keyOf(text, mode);
  const outcome = await parser.parse(text, { signal, whole: mode.whole });
  if (isTimeOut(outcome) && !timedOut.has(key)) timedOut.set(key, 1);
  if (!outcomes.has(key)) keep(key, outcome);
  return outcome;
}

/** Whether the text's last parse ran out of time and it may be tried again. */
export function mayRetry(outcome: ParseOutcome, text: string, mode: ParseMode = {}): boolean {
  return isTimeOut(outcome) && (timedOut.get(keyOf(text, mode)) ?? 0) < TIME_ATTEMPTS;
}

/**
 * Parses a text that ran out of time again, once the parser is idle; null when it has had all
 * its tries. Rejects when `signal` aborts before its turn.
 */
export async function retryMarkdown(
  text: string,
  signal?: AbortSignal,
  mode: ParseMode = {},
): Promise<ParseOutcome | null> {
  const key = keyOf(text, mode);
  const tries = timedOut.get(key) ?? 0;
  if (tries === 0 || tries >= TIME_ATTEMPTS) return null;
  timedOut.set(key, tries + 1);
  let outcome: ParseOutcome;
  try {
    outcome = await parser.parse(text, { signal, whenIdle: true, whole: mode.whole });
  } catch (reason) {
    // Dropped before its turn: that try was not made.
    if (timedOut.get(key) === tries + 1) timedOut.set(key, tries);
    throw reason;
  }
  if (!isTimeOut(outcome)) timedOut.delete(key);
  keep(key, outcome);
  return outcome;
}
