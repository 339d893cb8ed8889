// The backend as a Fastify instance: loopback host names only, CORS for the app's origins, JSON
// bodies only, and every feature's routes. main.ts listens; tests build their own.
import cors from "@fastify/cors";
import Fastify, { type FastifyInstance } from "fastify";
import {
  boundConnections,
  connectionLimitsFromEnv,
  KEEP_ALIVE_MS,
  MAX_REQUESTS_PER_CONNECTION,
} from "./connection-limits.ts";
import { allowedOrigins, corsOptions } from "./cors.ts";
import { loopbackHostOnly } from "./host-check.ts";
import { nestedDeeperThan } from "./json-depth.ts";
import { clientErrorStatus, errorMessage, HttpError } from "./http.ts";
import { authRoutes } from "./auth/routes.ts";
import { chatRoutes } from "./chat/routes.ts";
import { calendarRoutes } from "./stand-ins/calendar.ts";
import { emojiRoutes } from "./stand-ins/emoji.ts";
import { fontRoutes } from "./stand-ins/fonts.ts";
import { shareRoutes } from "./share/routes.ts";

// Large enough for a long conversation's request; routes that take more say so themselves.
const DEFAULT_BODY_LIMIT = 2 * 1024 * 1024;

// The largest body (8 MB) arrives over loopback in well under a second.
function requestArrivalLimitMs(): number {
  const configured = Number(process.env.BACKEND_REQUEST_TIMEOUT_MS);
  return Number.isFinite(configured) && configured > 0 ? Math.floor(configured) : 30_000;
}

export async function buildServer(): Promise<FastifyInstance> {
  const origins = allowedOrigins();
  const arrival = requestArrivalLimitMs();
  const app = Fastify({
    logger: false,
    bodyLimit: DEFAULT_BODY_LIMIT,
    return503OnClosing: true,
    // A request must have arrived whole within this time, its headers included: a body sent a
    // byte at a time would otherwise hold its connection for as long as the sender likes.
    requestTimeout: arrival,
    keepAliveTimeout: KEEP_ALIVE_MS,
    maxRequestsPerSocket: MAX_REQUESTS_PER_CONNECTION,
    http: { headersTimeout: arrival, requestTimeout: arrival, connectionsCheckingInterval: Math.min(1_000, arrival) },
  });
  boundConnections(app, connectionLimitsFromEnv());

  app.addHook("onRequest", loopbackHostOnly);
  await app.register(cors, corsOptions(origins));
  // Only JSON is read: a web page can post plain text or forms anywhere without asking, JSON it cannot.
  app.removeContentTypeParser(["text/plain"]);
  // The sign-in client sends an empty body marked as JSON with its sign-out; that is no body, not bad JSON.
  const parseJson = app.getDefaultJsonParser("error", "error");
  app.removeContentTypeParser("application/json");
  app.addContentTypeParser("application/json", { parseAs: "string" }, (request, body, done) => {
    const text = body.toString();
    if (text === "") done(null, undefined);
    else if (nestedDeeperThan(text))
      done(Object.assign(new Error("JSON nested too deeply"), { statusCode: 400 }), undefined);
    else parseJson(request, text, done);
  });

  app.setNotFoundHandler((_request, reply) => reply.code(404).type("text/plain; charset=utf-8").send("Not found"));
  app.setErrorHandler((error, _request, reply) => {
    if (error instanceof HttpError)
      return reply.code(error.status).type("text/plain; charset=utf-8").send(error.message);
    const status = clientErrorStatus(error);
    if (status === 500) console.error("[backend]", error);
    return reply
      .code(status)
      .type("text/plain; charset=utf-8")
      .send(status === 500 ? "Internal error" : errorMessage(error));
  });

  app.get("/health", async () => ({ ok: true }));
  await app.register(authRoutes(origins));
  await app.register(chatRoutes);
  await app.register(shareRoutes(origins));
  await app.register(fontRoutes);
  await app.register(calendarRoutes);
  await app.register(emojiRoutes);
  return app;
}
