// The page a share link opens. Replies arrive as HTML rendered by the app; the page is served
// sandboxed, without scripts, so stored markup cannot run anything.
import type { FastifyReply } from "fastify";
import type { SharedConversation } from "./share-store.ts";

export const SHARE_PAGE_POLICY = "sandbox; default-src 'none'; style-src 'unsafe-inline'; img-src data: https:";

const escapeHtml = (text: string) =>
  text.replace(/[&<>"']/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;", "'": "&#39;" })[c] ?? c);

export function renderSharePage(share: SharedConversation): string {
  const rows = share.items
    .map((item) =>
      item.from === "human"
        ? `<section class="human"><h2>User</h2><p style="white-space:pre-wrap">${escapeHtml(item.value)}</p></section>`
        : `<section class="gpt"><h2>AI</h2><div>${item.value}</div></section>`,
    )
    .join("\n");
  return `<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Shared conversation</title>
<style>body{font-family:sans-serif;max-width:760px;margin:2em auto;padding:0 1em}section{border-radius:12px;padding:.5em 1em;margin:1em 0}.human{background:#eef}.gpt{background:#f4f4f4}h2{font-size:.8em;opacity:.6;margin:.3em 0}pre{white-space:pre-wrap}</style>
</head><body><h1>Shared conversation</h1>
${rows}
</body></html>`;
}

export function sendSharePage(reply: FastifyReply, status: number, html: string): FastifyReply {
  return reply
    .code(status)
    .type("text/html; charset=utf-8")
    .header("Content-Security-Policy", SHARE_PAGE_POLICY)
    .header("X-Content-Type-Options", "nosniff")
    .send(html);
}
