// POST /api/chat: {"messages": [{role, content}]} with a bearer token; answers a "0:" text stream.
import type { FastifyInstance, FastifyReply, FastifyRequest } from "fastify";
import { sendText, takeOverResponse } from "../http.ts";
import { answerFor, piecesOf, type ChatTurn } from "./answer.ts";
import { hasValidBearer } from "./bearer.ts";
import { requestedScenario, runScenario } from "./scenarios.ts";
import { closeReply, openReply, streamPieces } from "./stream.ts";

const PIECE_INTERVAL_MS = 15;
// A conversation's request: every message of a long session fits.
const CHAT_BODY_LIMIT = 8 * 1024 * 1024;

const chatBody = {
  type: "object",
  required: ["messages"],
  properties: { messages: { type: "array", maxItems: 20_000 } },
} as const;

function readMessages(messages: unknown[]): ChatTurn[] {
  return messages.map((m): ChatTurn => {
    const turn = (typeof m === "object" && m !== null ? m : {}) as { role?: unknown; content?: unknown };
    return {
      role: typeof turn.role === "string" ? turn.role : "user",
      content: typeof turn.content === "string" ? turn.content : undefined,
    };
  });
}

// Before the body is read: a caller without a valid token learns nothing about its request.
async function requireBearer(request: FastifyRequest, reply: FastifyReply) {
  if (!hasValidBearer(request.headers.authorization)) return sendText(reply, 401, "Unauthorized");
}

async function chat(request: FastifyRequest<{ Body: { messages: unknown[] } }>, reply: FastifyReply): Promise<void> {
  const messages = readMessages(request.body.messages);
  const res = takeOverResponse(reply);
  const defaultAnswer = async () => {
    openReply(res);
    await streamPieces(res, piecesOf(answerFor(messages)), PIECE_INTERVAL_MS);
    closeReply(res);
  };
  try {
    const scenario = requestedScenario(request.raw, messages);
    if (scenario && (await runScenario(scenario, request.raw, res, messages, defaultAnswer))) return;
    await defaultAnswer();
  } catch (error) {
    console.error("[chat]", error);
    if (!res.headersSent) {
      res.writeHead(500, { "Content-Type": "text/plain; charset=utf-8" });
      res.end("Internal error");
    } else res.destroy();
  }
}

export async function chatRoutes(app: FastifyInstance) {
  app.post<{ Body: { messages: unknown[] } }>(
    "/api/chat",
    { onRequest: requireBearer, bodyLimit: CHAT_BODY_LIMIT, schema: { body: chatBody } },
    chat,
  );
}
