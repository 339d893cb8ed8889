// The page asks "<font base>/css2?family=..." for its web font. Locally there is no font service, so
// answer with an empty stylesheet: the page falls back to its system fonts without a failed request.
import type { Route } from "./http.ts";

export function fontRoutes(): Route[] {
  return [
    {
      method: "GET",
      path: "/fonts/css2",
      handler: (_req, res) => {
        res.writeHead(200, { "Content-Type": "text/css; charset=utf-8", "Cache-Control": "max-age=3600" });
        res.end("/* no web font is served locally */\n");
      },
    },
  ];
}
