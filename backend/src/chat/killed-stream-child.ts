// The other process of the "killed" test behaviour: it takes a reply's connection over and streams
// numbered pieces into it as chunks of the response's body until the backend kills it.
import type { Socket } from "node:net";
import { pieceLine } from "./stream.ts";

interface TakeOver {
  from: number;
  intervalMs: number;
}

process.once("message", (args: TakeOver, socket?: Socket) => {
  if (!socket) process.exit(0);
  socket.on("error", () => process.exit(0));
  socket.on("close", () => process.exit(0));
  process.once("disconnect", () => process.exit(0));
  let n = args.from;
  let sent = 0;
  const next = () => {
    const line = pieceLine(`part ${n++} `);
    socket.write(`${Buffer.byteLength(line).toString(16)}\r\n${line}\r\n`, () => process.send?.(++sent));
    setTimeout(next, args.intervalMs);
  };
  next();
});
