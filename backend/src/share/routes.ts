// POST /sharegpt stores a shared conversation and answers {"id"}; GET /share/<id> shows it and
// GET /sharegpt/<id> gives it back as JSON. Only JSON from the app's own pages or from local
// programs is stored, and only a conversation with something in it.
import type { FastifyInstance } from "fastify";
import { appOriginOnly } from "../cors.ts";
import { sendText } from "../http.ts";
import { renderSharePage, sendSharePage } from "./share-page.ts";
import { ShareStore, shareLimitsFromEnv, type ShareItem } from "./share-store.ts";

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

export function shareRoutes(origins: Set<string>) {
  const store = new ShareStore(shareLimitsFromEnv());
  return async function routes(app: FastifyInstance) {
    app.post<{ Body: ShareBody }>(
      "/sharegpt",
      { onRequest: appOriginOnly(origins), bodyLimit: SHARE_BODY_LIMIT, schema: { body: shareBody } },
      async (request, reply) => {
        const { avatarUrl = null, items } = request.body;
        if (items.every((item) => item.value.trim() === "")) return sendText(reply, 400, "Nothing to share");
        // appOriginOnly has already refused other sites: an Origin here is one of the app's pages.
        const fromApp = request.headers.origin !== undefined;
        const id = store.save({ avatarUrl, items: items.map(({ from, value }) => ({ from, value })) }, fromApp);
        if (id === null) return sendText(reply, 507, "The share store is full");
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
