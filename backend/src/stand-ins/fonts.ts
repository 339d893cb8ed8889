// The page asks "<font base>/css2?family=..." for its web font. Locally there is no font service, so
// answer with an empty stylesheet: the page falls back to its system fonts without a failed request.
import type { FastifyInstance } from "fastify";

export async function fontRoutes(app: FastifyInstance) {
  app.get("/fonts/css2", async (_request, reply) =>
    reply
      .type("text/css; charset=utf-8")
      .header("Cache-Control", "max-age=3600")
      .send("/* no web font is served locally */\n"),
  );
}
