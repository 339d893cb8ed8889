// Turns the bytes of a streamed reply into complete lines: UTF-8 decoded across chunk borders,
// cut at "\n"; the unfinished tail waits for the next chunk or the end of the body.
export class LineDecoder {
  private readonly decoder = new TextDecoder("utf-8");
  // The unfinished line in the pieces it came in: only new text is searched for "\n", so a long
  // line that arrives in many chunks costs its length, not its length times its chunks.
  private tail: string[] = [];
  private tailLength = 0;

  push(chunk: Uint8Array): string[] {
    return this.cut(this.decoder.decode(chunk, { stream: true }));
  }

  end(): string[] {
    const lines = this.cut(this.decoder.decode());
    const last = this.takeTail("");
    if (last) lines.push(last);
    return lines;
  }

  /** Characters of the unfinished line held so far. */
  get pending(): number {
    return this.tailLength;
  }

  private cut(text: string): string[] {
    const lines: string[] = [];
    let start = 0;
    for (let nl = text.indexOf("\n"); nl >= 0; nl = text.indexOf("\n", start)) {
      const line = text.slice(start, nl);
      lines.push(start === 0 ? this.takeTail(line) : line);
      start = nl + 1;
    }
    if (start < text.length) {
      this.tail.push(text.slice(start));
      this.tailLength += text.length - start;
    }
    return lines;
  }

  private takeTail(end: string): string {
    if (this.tail.length === 0) return end;
    const line = this.tail.join("") + end;
    this.tail = [];
    this.tailLength = 0;
    return line;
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
