// Error answers in the sign-in service's own shape: {code, message} plus the API-version header
// that tells clients to read "code" as the error code.
import type { FastifyReply } from "fastify";

export const API_VERSION = "2024-01-01";

export function sendAuthError(reply: FastifyReply, status: number, code: string, message: string): FastifyReply {
  return sendAuthJson(reply, status, { code, message });
}

export function sendAuthJson(reply: FastifyReply, status: number, body: unknown): FastifyReply {
  return reply
    .code(status)
    .header("X-Supabase-Api-Version", API_VERSION)
    .type("application/json; charset=utf-8")
    .send(body);
}
