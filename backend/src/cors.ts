// CORS for the app's own origins only: the shell's local origin, the app's dev and preview servers
// on the ports of this checkout's local settings, and the test servers a script names.
import type { FastifyCorsOptions } from "@fastify/cors";
import type { FastifyReply, FastifyRequest } from "fastify";
import { appPagePorts } from "./app-ports.ts";

const SHELL_ORIGIN = "tallowmere://localhost";

export function allowedOrigins(env: NodeJS.ProcessEnv = process.env, ports = appPagePorts(env)): Set<string> {
  const pages = ports.flatMap((port) => [`http://127.0.0.1:${port}`, `http://localhost:${port}`]);
  const extra = (env.BACKEND_ALLOWED_ORIGINS ?? "")
    .split(",")
    .map((s) => s.trim())
    .filter(Boolean);
  return new Set([SHELL_ORIGIN, ...pages, ...extra]);
}

export function corsOptions(origins: Set<string>): FastifyCorsOptions {
  return {
    origin: (origin, done) => done(null, origin !== undefined && origins.has(origin)),
    credentials: true,
    methods: ["GET", "POST", "PUT", "DELETE", "OPTIONS"],
    exposedHeaders: ["Content-Type", "X-Supabase-Api-Version"],
    maxAge: 600,
  };
}

/**
 * For routes that store something: a browser always names the page that sent a POST in its
 * Origin header, so a request from any other web page is refused here. Requests with no Origin
 * come from local programs (scripts, tests), not from web pages, and pass.
 */
export function appOriginOnly(origins: Set<string>) {
  return async (request: FastifyRequest, reply: FastifyReply) => {
    const origin = request.headers.origin;
    if (origin !== undefined && !origins.has(origin)) {
      return reply.code(403).type("text/plain; charset=utf-8").send("Origin not allowed");
    }
  };
}
