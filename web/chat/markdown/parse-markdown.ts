// The page's one Markdown parser, in a worker, with the outcomes it gave kept by text: a message
// drawn again (another session opened and this one back, a page step) is drawn at once, and a
// text that ran out of time is not tried again.
import { MAX_MARKDOWN_LENGTH } from "./content-limits";
import { createParserWorker } from "./parser-worker";
import { TreeParser, type ParseOutcome } from "./tree-parser";

/** Outcomes kept, counted by the length of their texts (a tree's size follows its text's). */
const CACHE_CHARS = 500_000;

const parser = new TreeParser({ createWorker: createParserWorker });
// This module loads with the first Markdown view: the worker loads beside the page's own drawing.
parser.warm();
const outcomes = new Map<string, ParseOutcome>();
let cachedChars = 0;

function keep(text: string, outcome: ParseOutcome): void {
  if (outcomes.has(text)) return;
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
  const outcome = await parser.parse(text, signal);
  keep(text, outcome);
  return outcome;
}
