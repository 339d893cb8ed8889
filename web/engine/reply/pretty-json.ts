// Text shown for a failure: a JSON code block.
const FENCE = "```";
const OPENER = `${FENCE}json`;

export function prettyJson(value: unknown): string {
  let text: string;
  if (typeof value === "string") {
    text = value;
  } else {
    const json = JSON.stringify(value, null, 2) as string | undefined;
    // Error objects serialise to "{}"; their own text form says more.
    text = json === undefined || json === "{}" ? String(value) : json;
  }
  if (text.startsWith(OPENER)) return text;
  return [OPENER, text, FENCE].join("\n");
}

/** The block appended to a reply that failed or was stopped. */
export function errorBlock(message: string): string {
  return prettyJson({ error: true, message });
}
