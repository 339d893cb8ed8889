// Test behaviours of the stand-in AI service. They exist only when the backend runs with
// BACKEND_TEST_HOOKS=1, and a request gets one only by asking for it explicitly, in either way:
//   - the header  X-Test-Scenario: <name> [<JSON arguments>]
//   - a last user message whose first line is  ::test:: <name> [<JSON arguments>]
// Names and arguments (all optional unless said):
//   slow         {"pieces": 20, "intervalMs": 100, "text": "piece "}  a stream of numbered pieces
//   cut          {"pieces": 3, "intervalMs": 20}   a few pieces, then the connection is destroyed
//   killed       {"pieces": 3, "intervalMs": 20}   a few pieces, then a process of its own takes the
//                connection over, streams on and is killed mid-reply, as a stopped backend is
//   endless      {"pieceChars": 65536}             pieces of that size as fast as the client reads
//                them, for as long as it does
//   late-headers {"delayMs": 1000}                 waits before answering, then the default stream
//   status       {"code": 500, "body": "..."}      that status with a text body
//   json         {"body": {...}}                   a JSON reply (200) with that body
//   raw          {"chunks": [...], "b64": false, "delayMs": 30, "contentType": "text/plain; charset=utf-8"}
//                the chunks exactly as given (base64 when b64), with a pause between them
//   echo         a JSON reply whose "content" is the JSON of the messages received
import type { IncomingMessage, ServerResponse } from "node:http";
import { authConfig } from "../auth/config.ts";
import { lastOf, type ChatTurn } from "./answer.ts";
import { streamEndlessly, streamUntilKilled } from "./runaway-streams.ts";
import {
  closeReply,
  openReply,
  pieceLine,
  sleep,
  startStream,
  streamPieces,
  STREAM_CONTENT_TYPE,
  writeJson,
  writeText,
} from "./stream.ts";

export const SCENARIO_HEADER = "x-test-scenario";
export const SCENARIO_PREFIX = "::test::";

export interface Scenario {
  name: string;
  args: Record<string, unknown>;
}

function parseSpec(spec: string): Scenario | null {
  const text = spec.trim();
  if (!text) return null;
  const space = text.search(/\s/);
  const name = space < 0 ? text : text.slice(0, space);
  const rest = space < 0 ? "" : text.slice(space).trim();
  let args: Record<string, unknown> = {};
  if (rest) {
    try {
      const parsed: unknown = JSON.parse(rest);
      if (typeof parsed === "object" && parsed !== null) args = parsed as Record<string, unknown>;
    } catch {
      return null;
    }
  }
  return { name, args };
}

export function requestedScenario(req: IncomingMessage, messages: ChatTurn[]): Scenario | null {
  if (!authConfig().testHooks) return null;
  const header = req.headers[SCENARIO_HEADER];
  if (typeof header === "string") return parseSpec(header);
  const content = lastOf(messages, "user")?.content ?? "";
  if (!content.startsWith(SCENARIO_PREFIX)) return null;
  return parseSpec(content.slice(SCENARIO_PREFIX.length).split("\n")[0]);
}

const num = (value: unknown, fallback: number) =>
  typeof value === "number" && Number.isFinite(value) ? value : fallback;

/** Runs the scenario; returns false when the name is unknown (the default answer follows). */
export async function runScenario(
  scenario: Scenario,
  req: IncomingMessage,
  res: ServerResponse,
  messages: ChatTurn[],
  defaultAnswer: () => Promise<void>,
): Promise<boolean> {
  const { args } = scenario;
  switch (scenario.name) {
    case "slow": {
      const count = num(args.pieces, 20);
      const text = typeof args.text === "string" ? args.text : "piece ";
      openReply(res);
      await streamPieces(
        res,
        Array.from({ length: count }, (_, i) => `${text}${i + 1} `),
        num(args.intervalMs, 100),
      );
      closeReply(res);
      return true;
    }
    case "cut": {
      openReply(res);
      const count = num(args.pieces, 3);
      await streamPieces(
        res,
        Array.from({ length: count }, (_, i) => `part ${i + 1} `),
        num(args.intervalMs, 20),
      );
      await sleep(num(args.intervalMs, 20));
      res.destroy();
      return true;
    }
    case "killed":
      await streamUntilKilled(res, num(args.pieces, 3), num(args.intervalMs, 20));
      return true;
    case "endless":
      await streamEndlessly(res, Math.max(1, Math.floor(num(args.pieceChars, 65_536))));
      return true;
    case "late-headers": {
      let gone = false;
      req.socket.once("close", () => (gone = true));
      await sleep(num(args.delayMs, 1000));
      if (!gone) await defaultAnswer();
      return true;
    }
    case "status":
      writeText(res, num(args.code, 500), typeof args.body === "string" ? args.body : "Test failure");
      return true;
    case "json":
      writeJson(res, 200, args.body ?? {});
      return true;
    case "echo":
      writeJson(res, 200, { content: JSON.stringify({ messages }) });
      return true;
    case "raw": {
      const chunks = Array.isArray(args.chunks) ? args.chunks.map(String) : [pieceLine("raw")];
      startStream(res, typeof args.contentType === "string" ? args.contentType : STREAM_CONTENT_TYPE);
      for (const chunk of chunks) {
        if (res.destroyed) return true;
        res.write(args.b64 === true ? Buffer.from(chunk, "base64") : chunk);
        await sleep(num(args.delayMs, 30));
      }
      res.end();
      return true;
    }
    default:
      return false;
  }
}
