// POST /sharegpt stores a shared conversation and answers {"id"}; GET /share/<id> shows it and
// GET /sharegpt/<id> gives it back as JSON. Only JSON from the app's own pages or from local
// programs is stored, and only a conversation with something in it. The room a post may take is
// its signed-in user's (by the bearer token), or the shared room of posts without one; a body
// larger than that room is refused by its length, before it is read.
import type { FastifyInstance, FastifyReply, FastifyRequest } from "fastify";
import { Transform } from "node:stream";
import { bearerUser } from "../bearer-user.ts";
import { appOriginOnly } from "../cors.ts";
import { HttpError, sendText } from "../http.ts";
import { renderSharePage, sendSharePage } from "./share-page.ts";
import { ShareStore, shareLimitsFromEnv, type Poster, type ShareItem } from "./share-store.ts";

const SHARE_BODY_LIMIT = 8 * 1024 * 1024;

const shareBody = {
  type: "object",
  required: ["items"],
  properties: {
    avatarUrl: { type: ["string", "null"], maxLength: 4096 },
    items: {
      type: "array",
      minItems: 1,
      maxItems: 2000,
      items: {
        type: "object",
        required: ["from", "value"],
        properties: { from: { enum: ["human", "gpt"] }, value: { type: "string" } },
      },
    },
  },
} as const;

interface ShareBody {
  avatarUrl?: string | null;
  items: ShareItem[];
}

const FULL = "The share store is full";

export function shareRoutes(origins: Set<string>) {
  const store = new ShareStore(shareLimitsFromEnv());
  const posters = new WeakMap<FastifyRequest, Poster>();

  // Before the body is read: a post that cannot fit is answered at once.
  async function roomLeft(request: FastifyRequest, reply: FastifyReply) {
    const poster = bearerUser(request.headers.authorization);
    posters.set(request, poster);
    const room = store.roomFor(poster);
    const length = Number(request.headers["content-length"]);
    if (room.shares < 1 || (Number.isFinite(length) && length > room.bytes)) return sendText(reply, 507, FULL);
  }

  // A body sent without a length is counted as it arrives. Once it outgrows the room the rest is
  // read and dropped, unparsed, so the poster hears the refusal; a body past the limit is cut.
  async function withinRoom(request: FastifyRequest, _reply: FastifyReply, payload: NodeJS.ReadableStream) {
    if (request.headers["content-length"] !== undefined) return payload;
    const room = store.roomFor(posters.get(request) ?? null).bytes;
    let received = 0;
    return payload.pipe(
      new Transform({
        transform(chunk: Buffer, _encoding, done) {
          received += chunk.length;
          if (received <= room) done(null, chunk);
          else done(received > SHARE_BODY_LIMIT ? new HttpError(413, "Request body is too large") : null);
        },
        flush(done) {
          done(received > room ? new HttpError(507, FULL) : null);
        },
      }),
    );
  }

  return async function routes(app: FastifyInstance) {
    app.post<{ Body: ShareBody }>(
      "/sharegpt",
      {
        onRequest: [appOriginOnly(origins), roomLeft],
        preParsing: withinRoom,
        bodyLimit: SHARE_BODY_LIMIT,
        schema: { body: shareBody },
      },
      async (request, reply) => {
        const { avatarUrl = null, items } = request.body;
        if (items.every((item) => item.value.trim() === "")) return sendText(reply, 400, "Nothing to share");
        const id = store.save(
          { avatarUrl, items: items.map(({ from, value }) => ({ from, value })) },
          posters.get(request) ?? null,
        );
        if (id === null) return sendText(reply, 507, FULL);
        return { id };
      },
    );
    app.get<{ Params: { id: string } }>("/sharegpt/:id", async (request, reply) => {
      const share = store.find(request.params.id);
      return share ?? sendText(reply, 404, "Not found");
    });
    app.get<{ Params: { id: string } }>("/share/:id", async (request, reply) => {
      const share = store.find(request.params.id);
      if (!share) return sendText(reply, 404, "Not found");
      return sendSharePage(reply, 200, renderSharePage(share));
    });
  };
}
