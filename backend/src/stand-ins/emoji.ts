// Stand-in for the emoji image service: for any valid unified code ("1f47e", "1f469-200d-1f4bc")
// it draws a small picture of its own (a disc whose colours come from the code), so avatars, the
// picker and the PNG export work offline. No emoji artwork is shipped.
import { createHash } from "node:crypto";
import type { FastifyInstance } from "fastify";
import { encodePng } from "./png.ts";

const SIZE = 64;
const CODE = /^[0-9a-f]{1,6}(?:-[0-9a-f]{1,6}){0,9}$/;
const STYLES = new Set(["apple", "google", "twitter", "facebook"]);
const cache = new Map<string, Buffer>();
const CACHE_LIMIT = 512;

/** Whether the text is a unified code whose parts are all Unicode code points. */
export function isUnifiedCode(code: string): boolean {
  return CODE.test(code) && code.split("-").every((part) => Number.parseInt(part, 16) <= 0x10ffff);
}

export function drawEmojiStandIn(code: string): Buffer {
  const [r, g, b, r2, g2, b2] = createHash("sha256").update(code).digest();
  const pixels = new Uint8Array(SIZE * SIZE * 4);
  const centre = (SIZE - 1) / 2;
  for (let y = 0; y < SIZE; y++) {
    for (let x = 0; x < SIZE; x++) {
      const d = Math.hypot(x - centre, y - centre);
      if (d > SIZE / 2 - 2) continue;
      const inner = d < SIZE / 4;
      const i = (y * SIZE + x) * 4;
      pixels[i] = inner ? r2 : r;
      pixels[i + 1] = inner ? g2 : g;
      pixels[i + 2] = inner ? b2 : b;
      pixels[i + 3] = 255;
    }
  }
  return encodePng(SIZE, SIZE, pixels);
}

function imageFor(code: string): Buffer {
  let png = cache.get(code);
  if (!png) {
    png = drawEmojiStandIn(code);
    if (cache.size >= CACHE_LIMIT) cache.delete(cache.keys().next().value as string);
    cache.set(code, png);
  }
  return png;
}

export async function emojiRoutes(app: FastifyInstance) {
  app.get<{ Params: { style: string; file: string } }>(
    "/emoji/emoji-datasource-apple/14.0.0/img/:style/64/:file",
    async (request, reply) => {
      const { style, file } = request.params;
      const code = file.endsWith(".png") ? file.slice(0, -4) : "";
      if (!STYLES.has(style) || !isUnifiedCode(code)) {
        return reply.code(404).type("text/plain; charset=utf-8").send("Not found");
      }
      return reply
        .type("image/png")
        .header("Cache-Control", "max-age=86400")
        .header("Cross-Origin-Resource-Policy", "cross-origin")
        .send(imageFor(code));
    },
  );
}
