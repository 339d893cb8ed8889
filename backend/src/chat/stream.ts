// Writing a reply as a text stream of "0:" lines. A reply opens its step with an "f:" line and
// ends with the "e:" (step) and "d:" (message) finish lines, so a reader can tell a reply that
// ended from one whose connection was cut: some engines end a cut body as if it were whole.
import { randomUUID } from "node:crypto";
import type { ServerResponse } from "node:http";

export const STREAM_CONTENT_TYPE = "text/plain; charset=utf-8";

export function startStream(res: ServerResponse, contentType = STREAM_CONTENT_TYPE): void {
  res.socket?.setNoDelay(true);
  res.writeHead(200, { "Content-Type": contentType, "Cache-Control": "no-store" });
  res.flushHeaders();
}

export function pieceLine(piece: string): string {
  return `0:${JSON.stringify(piece)}\n`;
}

/** The stream's headers and the line that opens its step. */
export function openReply(res: ServerResponse): void {
  startStream(res);
  res.write(`f:${JSON.stringify({ messageId: `msg-${randomUUID()}` })}\n`);
}

/** The finish lines, then the end of the body; nothing when the client has gone. */
export function closeReply(res: ServerResponse): void {
  if (res.destroyed || res.writableEnded) return;
  res.write(`e:${JSON.stringify({ finishReason: "stop", isContinued: false })}\n`);
  res.end(`d:${JSON.stringify({ finishReason: "stop" })}\n`);
}

export const sleep = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

/** Streams the pieces with a pause between them; stops early when the client goes away. */
export async function streamPieces(res: ServerResponse, pieces: string[], intervalMs: number): Promise<void> {
  for (const piece of pieces) {
    if (res.destroyed || res.writableEnded) return;
    res.write(pieceLine(piece));
    if (intervalMs > 0) await sleep(intervalMs);
  }
}

// Whole answers on the raw response, for the test scenarios that do not stream.
export function writeText(res: ServerResponse, status: number, text: string): void {
  res.writeHead(status, { "Content-Type": "text/plain; charset=utf-8", "Content-Length": Buffer.byteLength(text) });
  res.end(text);
}

export function writeJson(res: ServerResponse, status: number, body: unknown): void {
  const text = JSON.stringify(body);
  res.writeHead(status, {
    "Content-Type": "application/json; charset=utf-8",
    "Content-Length": Buffer.byteLength(text),
  });
  res.end(text);
}
