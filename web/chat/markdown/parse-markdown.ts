// The page's one Markdown parser, in a worker, with the outcomes it gave kept by text: a message
// drawn again (another session opened and this one back, a page step) is drawn at once. A text
// whose parse ran out of time (the machine was busy, say) is tried again when the parser has
// nothing else to do, a few times at most, since a text built to be slow runs out every time.
import { MAX_MARKDOWN_LENGTH } from "./content-limits";
import { createParserWorker } from "./parser-worker";
import { TreeParser, type ParseOutcome } from "./tree-parser";

/** Outcomes kept, counted by the length of their texts (a tree's size follows its text's). */
const CACHE_CHARS = 500_000;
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

const isTimeOut = (outcome: ParseOutcome) => "plain" in outcome && outcome.plain === "time";

function keep(text: string, outcome: ParseOutcome): void {
  forgetOutcome(text);
  outcomes.set(text, outcome);
  cachedChars += text.length;
  // Least recently used first.
  for (const oldest of outcomes.keys()) {
    if (cachedChars <= CACHE_CHARS || oldest === text) break;
    outcomes.delete(oldest);
    cachedChars -= oldest.length;
  }
}

/** The outcome already known for a text, without waiting: too long, or parsed before. */
export function knownOutcome(text: string): ParseOutcome | undefined {
  if (text.length > MAX_MARKDOWN_LENGTH) return { plain: "length" };
  const outcome = outcomes.get(text);
  if (!outcome) return undefined;
  outcomes.delete(text);
  outcomes.set(text, outcome);
  return outcome;
}

/** A view drew a newer text in place of this one (a streaming reply): its outcome need not be kept. */
export function forgetOutcome(text: string): void {
  if (outcomes.delete(text)) cachedChars -= text.length;
}

/** Parses a text in the worker; rejects when `signal` aborts before the text's turn. */
export async function parseMarkdown(text: string, signal?: AbortSignal): Promise<ParseOutcome> {
  const known = knownOutcome(text);
  if (known) return known;
  const outcome = await parser.parse(text, { signal });
  if (isTimeOut(outcome) && !timedOut.has(text)) timedOut.set(text, 1);
  if (!outcomes.has(text)) keep(text, outcome);
  return outcome;
}

/** Whether the text's last parse ran out of time and it may be tried again. */
export function mayRetry(outcome: ParseOutcome, text: string): boolean {
  return isTimeOut(outcome) && (timedOut.get(text) ?? 0) < TIME_ATTEMPTS;
}

/**
 * Parses a text that ran out of time again, once the parser is idle; null when it has had all
 * its tries. Rejects when `signal` aborts before its turn.
 */
export async function retryMarkdown(text: string, signal?: AbortSignal): Promise<ParseOutcome | null> {
  const tries = timedOut.get(text) ?? 0;
  if (tries === 0 || tries >= TIME_ATTEMPTS) return null;
  timedOut.set(text, tries + 1);
  let outcome: ParseOutcome;
  try {
    outcome = await parser.parse(text, { signal, whenIdle: true });
  } catch (reason) {
    // Dropped before its turn: that try was not made.
    if (timedOut.get(text) === tries + 1) timedOut.set(text, tries);
    throw reason;
  }
  if (!isTimeOut(outcome)) timedOut.delete(text);
  keep(text, outcome);
  return outcome;
}
