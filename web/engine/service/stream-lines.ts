// Turns the bytes of a streamed reply into complete lines: UTF-8 decoded across chunk borders,
// cut at "\n"; the unfinished tail waits for the next chunk or the end of the body.
export class LineDecoder {
  private readonly decoder = new TextDecoder("utf-8");
  private tail = "";

  push(chunk: Uint8Array): string[] {
    return this.cut(this.decoder.decode(chunk, { stream: true }));
  }

  end(): string[] {
    const lines = this.cut(this.decoder.decode());
    if (this.tail) lines.push(this.tail);
    this.tail = "";
    return lines;
  }

  private cut(text: string): string[] {
    const buffer = this.tail + text;
    const lines: string[] = [];
    let start = 0;
    for (let nl = buffer.indexOf("\n"); nl >= 0; nl = buffer.indexOf("\n", start)) {
      lines.push(buffer.slice(start, nl));
      start = nl + 1;
    }
    this.tail = buffer.slice(start);
    return lines;
  }
}

export type StreamLine =
  | { kind: "skip" }
  | { kind: "piece"; text: string }
  | { kind: "bad" }
  | { kind: "step-opened" }
  | { kind: "step-closed" };

function carriesObject(json: string): boolean {
  try {
    const value: unknown = JSON.parse(json);
    return typeof value === "object" && value !== null && !Array.isArray(value);
  } catch {
    return false;
  }
}

/**
 * "0:" lines carry one JSON string. Of the stream's other lines only its framing matters: "f:"
 * opens a step, "e:" closes it and "d:" closes the whole reply, each with a JSON object. Blank
 * lines and every other prefix carry nothing.
 */
export function parseStreamLine(line: string): StreamLine {
  if (!line.trim()) return { kind: "skip" };
  const prefix = line.slice(0, 2);
  if (prefix === "f:") return carriesObject(line.slice(2)) ? { kind: "step-opened" } : { kind: "skip" };
  if (prefix === "e:" || prefix === "d:")
    return carriesObject(line.slice(2)) ? { kind: "step-closed" } : { kind: "skip" };
  if (prefix !== "0:") return { kind: "skip" };
  try {
    const value: unknown = JSON.parse(line.slice(2));
    return typeof value === "string" ? { kind: "piece", text: value } : { kind: "bad" };
  } catch {
    return { kind: "bad" };
  }
}
