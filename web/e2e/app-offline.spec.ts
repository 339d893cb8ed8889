import type { Page } from "@playwright/test";
import { frameReady } from "./app-helpers";
import { seedSession, seedSessions } from "./chat/seed";
import { expect, test } from "./fixtures";

async function serviceWorkerInControl(page: Page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) =>
        navigator.serviceWorker.addEventListener("controllerchange", resolve, { once: true }),
      );
    }
  });
}

test("with the service worker in control and no network, reloading /settings still shows the app", async ({
  page,
  context,
}) => {
  await page.goto("/");
  await frameReady(page);
  await serviceWorkerInControl(page);
  const precached = await page.evaluate(async () => {
    const names = await caches.keys();
    const cache = await caches.open(names.find((n) => n.includes("precache"))!);
    return (await cache.keys()).map((r) => new URL(r.url).pathname);
  });
  expect(precached).toContain("/index.html");
  expect(precached).toContain("/registerSW.js");
  expect(precached).not.toContain("/sw.js");
  expect(precached).not.toContain("/manifest.json");
  expect(precached).not.toContain("/robots.txt");

  await context.setOffline(true);
  await page.goto("/settings");
  await frameReady(page);
  await expect(page.locator("#app-body")).toBeAttached();
  await page.goto("/no-such-path/deeper");
  await frameReady(page);
  await context.setOffline(false);
});

test("with the service worker in control and no network, a stored reply is still drawn as Markdown", async ({
  page,
  context,
}) => {
  await seedSessions(page, [
    seedSession("Offline", [{ role: "assistant", content: "Some **bold words** and\n\n- a list" }]),
  ]);
  // A stored API key stands for a sign-in, which needs the network.
  await page.addInitScript(() =>
    localStorage.setItem(
      "access-control",
      JSON.stringify({ state: { APIToken: "offline-key", aiServiceUrl: "" }, version: 1 }),
    ),
  );
  await page.goto("/");
  await frameReady(page);
  await serviceWorkerInControl(page);

  await context.setOffline(true);
  await page.goto("/chat");
  // parsed by the Markdown parser's worker, whose script came from the precache
  const reply = page.locator("#chat-scroll [data-message-id]").first();
  await expect(reply.locator("strong")).toHaveText("bold words");
  await expect(reply.locator("li")).toHaveText("a list");
  await context.setOffline(false);
});

test("the page's head and static files", async ({ page, request }) => {
  await page.goto("/");
  const head = await page.evaluate(() =>
    Array.from(document.head.children)
      .slice(0, 16)
      .map((e) =>
        `${e.tagName.toLowerCase()} ${e.getAttribute("rel") ?? e.getAttribute("name") ?? e.getAttribute("charset") ?? ""}`.trim(),
      ),
  );
  expect(head).toEqual([
    "meta UTF-8",
    "link icon",
    "link icon",
    "link icon",
    "link apple-touch-icon",
    "meta viewport",
    "title",
    "meta description",
    "meta apple-mobile-web-app-title",
    "meta apple-mobile-web-app-status-bar-style",
    "meta apple-mobile-web-app-capable",
    "meta theme-color",
    "script",
    "link modulepreload",
    "link stylesheet",
    "link manifest",
  ]);
  expect(await page.locator("script:not([src])").count()).toBe(0);
  const manifest = await (await request.get("/manifest.webmanifest")).json();
  expect(manifest.icons.map((i: { src: string }) => i.src)).toEqual(["/favicon-192x192.png", "/favicon-512x512.png"]);
  for (const file of [
    "/favicon-192x192.png",
    "/favicon.ico",
    "/apple-touch-icon.png",
    "/favicon-310x310.png",
    "/tallowmere-logo.svg",
  ]) {
    expect((await request.get(file)).status(), file).toBe(200);
  }
  expect(await (await request.get("/robots.txt")).text()).toBe("User-agent: *\nDisallow: /\n");
});
