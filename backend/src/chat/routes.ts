// POST /api/chat: {"messages": [{role, content}]} with a bearer token; answers a "0:" text stream.
import type { IncomingMessage, ServerResponse } from "node:http";
import { HttpError, readJson, sendText, type Route } from "../http.ts";
import { answerFor, piecesOf, type ChatTurn } from "./answer.ts";
import { hasValidBearer } from "./bearer.ts";
import { requestedScenario, runScenario } from "./scenarios.ts";
import { startStream, streamPieces } from "./stream.ts";

const PIECE_INTERVAL_MS = 15;

function readMessages(body: unknown): ChatTurn[] {
  const messages = (body as { messages?: unknown } | null)?.messages;
  if (!Array.isArray(messages)) throw new HttpError(400, "messages must be a list");
  return messages.map((m): ChatTurn => {
    const turn = (typeof m === "object" && m !== null ? m : {}) as { role?: unknown; content?: unknown };
    return {
      role: typeof turn.role === "string" ? turn.role : "user",
      content: typeof turn.content === "string" ? turn.content : undefined,
    };
  });
}

async function chat(req: IncomingMessage, res: ServerResponse): Promise<void> {
  if (!hasValidBearer(req)) {
    sendText(res, 401, "Unauthorized");
    return;
  }
  const messages = readMessages(await readJson(req));
  const defaultAnswer = async () => {
    startStream(res);
    await streamPieces(res, piecesOf(answerFor(messages)), PIECE_INTERVAL_MS);
    res.end();
  };
  const scenario = requestedScenario(req, messages);
  if (scenario && (await runScenario(scenario, req, res, messages, defaultAnswer))) return;
  await defaultAnswer();
}

export function chatRoutes(): Route[] {
  return [{ method: "POST", path: "/api/chat", handler: chat }];
}
