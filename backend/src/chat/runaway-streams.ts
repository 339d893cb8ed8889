// Test behaviours of replies that do not end as replies should: one whose serving process is
// killed mid-reply, and one that never stops growing.
import { fork } from "node:child_process";
import type { ServerResponse } from "node:http";
import { fileURLToPath } from "node:url";
import { openReply, pieceLine, streamPieces } from "./stream.ts";

const CHILD = fileURLToPath(new URL("./killed-stream-child.ts", import.meta.url));
/** Pieces the other process streams before it is killed. */
const PIECES_BEFORE_KILL = 2;

const written = (res: ServerResponse, text: string) => new Promise<void>((resolve) => res.write(text, () => resolve()));

/**
 * A few pieces from here, then a process of its own takes the connection over and streams on until
 * it is killed: the connection ends as it does when the backend's process stops mid-reply.
 */
export async function streamUntilKilled(res: ServerResponse, pieces: number, intervalMs: number): Promise<void> {
  openReply(res);
  await streamPieces(
    res,
    Array.from({ length: Math.max(0, pieces - 1) }, (_, i) => `part ${i + 1} `),
    intervalMs,
  );
  // The other process writes after this one: what this one wrote must have left it first.
  await written(res, pieceLine(`part ${pieces} `));
  const socket = res.socket;
  if (!socket || res.destroyed) return;
  const child = fork(CHILD, { stdio: ["ignore", "ignore", "inherit", "ipc"] });
  await new Promise<void>((resolve) => {
    child.once("exit", () => resolve());
    child.on("message", (count) => {
      if (typeof count === "number" && count >= PIECES_BEFORE_KILL) child.kill("SIGKILL");
    });
    child.send({ from: pieces + 1, intervalMs }, socket, (error) => {
      if (error) child.kill("SIGKILL");
    });
  });
}

function drainedOrGone(res: ServerResponse): Promise<void> {
  return new Promise((resolve) => {
    const done = () => {
      res.off("drain", done);
      res.off("close", done);
      resolve();
    };
    res.on("drain", done);
    res.on("close", done);
  });
}

const FILLER = "This reply never ends: it grows by one more line, and then by one more.\n";

/** Numbered pieces of `pieceChars` characters, as fast as the client reads them, until it goes away. */
export async function streamEndlessly(res: ServerResponse, pieceChars: number): Promise<void> {
  openReply(res);
  for (let n = 1; !res.destroyed && !res.writableEnded; n++) {
    const head = `[piece ${n}] `;
    const piece = (head + FILLER.repeat(Math.ceil(pieceChars / FILLER.length))).slice(
      0,
      Math.max(pieceChars, head.length),
    );
    if (!res.write(pieceLine(piece))) await drainedOrGone(res);
  }
}
