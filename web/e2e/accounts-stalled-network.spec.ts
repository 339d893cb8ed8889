// A sign-in service that takes connections and never answers: the pages still show within seconds,
// signed in with what the page has stored, and the sign-in is checked again once it answers.
import { createServer, type Socket } from "node:net";
import type { Page } from "@playwright/test";
import { chatReady, input, lastBubble, send } from "./chat/chat-helpers";
import { expect, test } from "./fixtures";
import { createTestUser, signIn } from "./helpers/sign-in";

interface StalledServer {
  url: string;
  connections: () => number;
  close: () => Promise<void>;
}

async function stalledServer(): Promise<StalledServer> {
  const sockets = new Set<Socket>();
  let connections = 0;
  const server = createServer((socket) => {
    connections++;
    sockets.add(socket);
    socket.on("close", () => sockets.delete(socket));
  });
  await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
  const address = server.address();
  if (!address || typeof address === "string") throw new Error("no port");
  return {
    url: `http://127.0.0.1:${address.port}`,
    connections: () => connections,
    close: () =>
      new Promise<void>((resolve) => {
        for (const s of sockets) s.destroy();
        server.close(() => resolve());
      }),
  };
}

const AUTH_CALLS = "**/auth/v1/**";

/** Sends the page's sign-in calls (not their CORS checks) to the server that never answers. */
async function stallSignInService(page: Page, stalled: StalledServer): Promise<void> {
  await page.route(AUTH_CALLS, (route) => {
    if (route.request().method() === "OPTIONS") return route.continue();
    const url = new URL(route.request().url());
    return route.continue({ url: `${stalled.url}${url.pathname}${url.search}` });
  });
}

let stalled: StalledServer;
test.beforeEach(async () => {
  stalled = await stalledServer();
});
test.afterEach(async () => {
  await stalled.close();
});

for (const [label, expire] of [
  ["with a token still valid", false],
  ["with a token that has expired and must be refreshed", true],
] as const) {
  test(`signed in ${label}: /chat shows within seconds and a message goes through once the service answers`, async ({
    page,
    request,
  }) => {
    const user = await createTestUser(request);
    await signIn(page, user);
    await chatReady(page);
    if (expire) {
      await page.evaluate(() => {
        const past = String(Math.floor(Date.now() / 1000) - 60);
        const key = Object.keys(localStorage).find((k) => k.startsWith("sb-") && k.endsWith("-auth-token"))!;
        localStorage.setItem(
          key,
          JSON.stringify({ ...JSON.parse(localStorage.getItem(key)!), expires_at: Number(past) }),
        );
        localStorage.setItem("supabase_auth_token_expiry", past);
      });
    }

    await stallSignInService(page, stalled);
    await page.reload();
    // The first check gives up after a few seconds; this bound only keeps a broken page from hanging the run.
    await expect(input(page)).toBeVisible();
    await expect(page.getByText("Loading chat...")).toHaveCount(0);
    await expect(page.getByRole("button", { name: "Account" })).toBeVisible();
    await expect(page.getByRole("button", { name: "Delete all history" })).toBeVisible();
    expect(stalled.connections()).toBeGreaterThan(0);

    await page.unroute(AUTH_CALLS);
    await send(page, "is the service back?");
    await expect(lastBubble(page)).toContainText("local stand-in");
  });
}
