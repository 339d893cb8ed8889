// Shared pieces of the backend's HTTP layer (Fastify does parsing, limits and routing).
import type { FastifyReply } from "fastify";
import type { ServerResponse } from "node:http";

export class HttpError extends Error {
  constructor(
    readonly status: number,
    message: string,
  ) {
    super(message);
    this.name = "HttpError";
  }
}

export function sendText(reply: FastifyReply, status: number, text: string): FastifyReply {
  return reply.code(status).type("text/plain; charset=utf-8").send(text);
}

/**
 * Takes the raw response over from Fastify for a hand-written stream, keeping the headers the
 * hooks already set on the reply (CORS among them).
 */
export function takeOverResponse(reply: FastifyReply): ServerResponse {
  reply.hijack();
  const raw = reply.raw;
  for (const [name, value] of Object.entries(reply.getHeaders())) {
    if (value !== undefined) raw.setHeader(name, value as string | number | string[]);
  }
  return raw;
}

/** The 4xx status a framework or handler error carries, else 500. */
export function clientErrorStatus(error: unknown): number {
  const status = (error as { statusCode?: unknown } | null)?.statusCode;
  return typeof status === "number" && status >= 400 && status < 500 ? status : 500;
}

export function errorMessage(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}
