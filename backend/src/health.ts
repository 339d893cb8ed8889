import { sendJson, type Route } from "./http.ts";

export function healthRoutes(): Route[] {
  return [{ method: "GET", path: "/health", handler: (_req, res) => sendJson(res, 200, { ok: true }) }];
}
