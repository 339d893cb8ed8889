// POST /sharegpt stores a shared conversation and answers {"id"}; GET /share/<id> shows it and
// GET /sharegpt/<id> gives it back as JSON.
import type { IncomingMessage, ServerResponse } from "node:http";
import { HttpError, readJson, sendJson, sendText, type Route } from "../http.ts";
import { renderSharePage, sendSharePage } from "./share-page.ts";
import { findShare, saveShare, type ShareItem } from "./share-store.ts";

const MAX_ITEMS = 2000;

function readItems(value: unknown): ShareItem[] {
  if (!Array.isArray(value) || value.length > MAX_ITEMS) throw new HttpError(400, "items must be a list");
  return value.map((item): ShareItem => {
    const { from, value: text } = (item ?? {}) as { from?: unknown; value?: unknown };
    if ((from !== "human" && from !== "gpt") || typeof text !== "string") {
      throw new HttpError(400, "each item needs from (human or gpt) and a text value");
    }
    return { from, value: text };
  });
}

async function create(req: IncomingMessage, res: ServerResponse): Promise<void> {
  const body = (await readJson(req)) as { avatarUrl?: unknown; items?: unknown } | null;
  const items = readItems(body?.items);
  const avatarUrl = typeof body?.avatarUrl === "string" ? body.avatarUrl : null;
  sendJson(res, 200, { id: saveShare({ avatarUrl, items }) });
}

function idFrom(url: URL, prefix: string): string {
  try {
    return decodeURIComponent(url.pathname.slice(prefix.length));
  } catch {
    return "";
  }
}

export function shareRoutes(): Route[] {
  return [
    { method: "POST", path: "/sharegpt", handler: create },
    {
      method: "GET",
      path: "/sharegpt/*",
      handler: (_req, res, url) => {
        const share = findShare(idFrom(url, "/sharegpt/"));
        if (share) sendJson(res, 200, share);
        else sendText(res, 404, "Not found");
      },
    },
    {
      method: "GET",
      path: "/share/*",
      handler: (_req, res, url) => {
        const share = findShare(idFrom(url, "/share/"));
        if (share) sendSharePage(res, 200, renderSharePage(share));
        else sendText(res, 404, "Not found");
      },
    },
  ];
}
