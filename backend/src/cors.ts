// CORS for the app's own origins only: the shell's local origin, the dev server and the preview/test servers.
import type { IncomingMessage, ServerResponse } from "node:http";

const DEFAULT_ORIGINS = [
  "tallowmere://localhost",
  "http://127.0.0.1:5173",
  "http://localhost:5173",
  "http://127.0.0.1:4173",
  "http://localhost:4173",
  "http://127.0.0.1:14173",
];

export function allowedOrigins(): Set<string> {
  const extra = (process.env.BACKEND_ALLOWED_ORIGINS ?? "")
    .split(",")
    .map((s) => s.trim())
    .filter(Boolean);
  return new Set([...DEFAULT_ORIGINS, ...extra]);
}

// Returns true when the request was a preflight and has been answered.
export function applyCors(req: IncomingMessage, res: ServerResponse, origins: Set<string>): boolean {
  const origin = req.headers.origin;
  if (origin && origins.has(origin)) {
    res.setHeader("Access-Control-Allow-Origin", origin);
    res.setHeader("Vary", "Origin");
    res.setHeader("Access-Control-Allow-Credentials", "true");
    res.setHeader("Access-Control-Expose-Headers", "Content-Type, X-Supabase-Api-Version");
  }
  if (req.method !== "OPTIONS") return false;
  if (origin && origins.has(origin)) {
    res.setHeader("Access-Control-Allow-Methods", "GET, POST, PUT, DELETE, OPTIONS");
    res.setHeader(
      "Access-Control-Allow-Headers",
      req.headers["access-control-request-headers"] ?? "authorization, content-type, apikey, x-client-info",
    );
    res.setHeader("Access-Control-Max-Age", "600");
    res.writeHead(204);
  } else {
    res.writeHead(403);
  }
  res.end();
  return true;
}
