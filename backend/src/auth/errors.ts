// Error answers in the sign-in service's own shape: {code, message} plus the API-version header
// that tells clients to read "code" as the error code.
import type { ServerResponse } from "node:http";

export const API_VERSION = "2024-01-01";

export function sendAuthError(res: ServerResponse, status: number, code: string, message: string): void {
  sendAuthJson(res, status, { code, message });
}

export function sendAuthJson(res: ServerResponse, status: number, body: unknown): void {
  const text = JSON.stringify(body);
  res.writeHead(status, {
    "Content-Type": "application/json; charset=utf-8",
    "Content-Length": Buffer.byteLength(text),
    "X-Supabase-Api-Version": API_VERSION,
  });
  res.end(text);
}
