// Local backend: binds to loopback only. PORT=0 picks a free port; the chosen address is printed
// as "listening on http://127.0.0.1:<port>" so scripts and tests can find it.
import { createServer } from "node:http";
import { allowedOrigins, applyCors } from "./cors.ts";
import { HttpError, matches, sendText } from "./http.ts";
import { allRoutes } from "./routes.ts";

const port = Number(process.env.PORT ?? "8787");
const routes = allRoutes();
const origins = allowedOrigins();

const server = createServer((req, res) => {
  if (applyCors(req, res, origins)) return;
  const url = new URL(req.url ?? "/", "http://127.0.0.1");
  const route = routes.find((r) => matches(r, req.method ?? "GET", url.pathname));
  if (!route) {
    sendText(res, 404, "Not found");
    return;
  }
  Promise.resolve(route.handler(req, res, url)).catch((err: unknown) => {
    const status = err instanceof HttpError ? err.status : 500;
    const message = err instanceof HttpError ? err.message : "Internal error";
    if (!(err instanceof HttpError)) console.error("[backend]", err);
    if (!res.headersSent) sendText(res, status, message);
    else res.destroy();
  });
});

server.listen(port, "127.0.0.1", () => {
  const address = server.address();
  const actual = typeof address === "object" && address ? address.port : port;
  console.log(`listening on http://127.0.0.1:${actual}`);
});

for (const signal of ["SIGINT", "SIGTERM"] as const) {
  process.on(signal, () => server.close(() => process.exit(0)));
}
