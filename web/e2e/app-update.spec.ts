// A new build deployed while pages of the old one are open. Two builds of the app that differ in
// one build setting (which renames most of their chunks) are served in turn on one origin by a
// small static server, as a web host serves one deployment and then the next.
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync, statSync } from "node:fs";
import { createServer, type Server } from "node:http";
import path from "node:path";
import type { BrowserContext, Page } from "@playwright/test";
import { frameReady } from "./app-helpers";
import { input } from "./chat/chat-helpers";
import { expect, test } from "./fixtures";
import { webDir } from "./local-env.mjs";
import { card } from "./modes/modes-helpers";
import { runCommand } from "./palette/palette-helpers";
import { settingsRow } from "./settings/settings-helpers";

const FIRST = path.join(webDir, "dist-e2e");
const NEXT = path.join(webDir, "dist-e2e-next");

const TYPES: Record<string, string> = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".ico": "image/x-icon",
  ".woff2": "font/woff2",
  ".txt": "text/plain; charset=utf-8",
};

interface Host {
  origin: string;
  deploy: (folder: string) => void;
  close: () => Promise<void>;
}

// Serves one folder at a time; a path that names no file gets the page, as the app's routes need,
// except under /assets/, whose files only their own build has.
async function startHost(): Promise<Host> {
  let folder = FIRST;
  const server: Server = createServer((req, res) => {
    const pathname = decodeURIComponent(new URL(req.url ?? "/", "http://host").pathname);
    let file = path.join(folder, pathname);
    if (!file.startsWith(folder) || !existsSync(file) || !statSync(file).isFile()) {
      if (pathname.startsWith("/assets/")) {
        res.writeHead(404, { "Content-Type": "text/plain" }).end("Not found");
        return;
      }
      file = path.join(folder, "index.html");
    }
    res.writeHead(200, {
      "Content-Type": TYPES[path.extname(file)] ?? "application/octet-stream",
      "Cache-Control": "no-cache",
    });
    res.end(readFileSync(file));
  });
  await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
  const { port } = server.address() as { port: number };
  return {
    origin: `http://127.0.0.1:${port}`,
    deploy: (next) => (folder = next),
    close: () => new Promise<void>((resolve) => server.close(() => resolve())),
  };
}

const entryOf = (folder: string) =>
  /<script type="module"[^>]*src="([^"]+)"/.exec(readFileSync(path.join(folder, "index.html"), "utf8"))![1];
const runningEntry = (page: Page) =>
  page.evaluate(() => new URL(document.querySelector<HTMLScriptElement>('script[type="module"]')!.src).pathname);

async function workerInControl(page: Page): Promise<void> {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) =>
        navigator.serviceWorker.addEventListener("controllerchange", resolve, { once: true }),
      );
    }
  });
}

/** Opens the settings, modes and chat pages from inside the page, as its user would. */
async function visitPages(page: Page): Promise<void> {
  await runCommand(page, "Settings");
  await expect(settingsRow(page, "Theme")).toBeVisible();
  await runCommand(page, "Modes");
  await expect(card(page, "Writer")).toBeVisible();
  await runCommand(page, "Chat Page");
  await expect(input(page)).toBeVisible();
  await expect(page.locator(".error")).toHaveCount(0);
}

async function open(context: BrowserContext, url: string): Promise<Page> {
  const page = await context.newPage();
  await page.goto(url);
  await frameReady(page);
  return page;
}

let host: Host;
test.beforeAll(async () => {
  test.setTimeout(300_000);
  // The next build: the same sources with one more top-level address, which lands in the entry
  // chunk and so renames every chunk that imports from it.
  execFileSync(
    process.execPath,
    [
      "e2e/build.mjs",
      "dist-e2e-next",
      "VITE_BROWSER_TEST_HOOKS=1",
      "VITE_ROOT_EMAILS=root-of-the-next-build@test.local",
    ],
    {
      cwd: webDir,
      stdio: "ignore",
    },
  );
  expect(entryOf(NEXT)).not.toBe(entryOf(FIRST));
});
test.beforeEach(async () => {
  host = await startHost();
});
test.afterEach(async () => {
  await host.close();
});

test("a page of the old build keeps opening its pages after the new build's worker takes it over, and the kept files go with it", async ({
  context,
}) => {
  const old = await open(context, `${host.origin}/`);
  await workerInControl(old);
  await old.evaluate(() => {
    (window as unknown as { takenOver: Promise<void> }).takenOver = new Promise((resolve) =>
      navigator.serviceWorker.addEventListener("controllerchange", () => resolve(), { once: true }),
    );
    (window as unknown as { sameDocument: boolean }).sameDocument = true;
  });

  host.deploy(NEXT);
  // Opening the app again lets the browser find the new worker, which takes over both pages.
  const second = await open(context, `${host.origin}/`);
  await old.evaluate(() => (window as unknown as { takenOver: Promise<void> }).takenOver);

  await visitPages(old);
  expect(await runningEntry(old)).toBe(entryOf(FIRST));
  expect(await old.evaluate(() => (window as unknown as { sameDocument?: boolean }).sameDocument)).toBe(true);
  expect(await old.evaluate(() => caches.keys())).toContainEqual(expect.stringMatching(/^tallowmere-previous-build-/));

  // Once no page of the old build is open, the next page load frees what was kept for them.
  await old.close();
  await second.close();
  const fresh = await open(context, `${host.origin}/`);
  expect(await runningEntry(fresh)).toBe(entryOf(NEXT));
  await expect
    .poll(() => fresh.evaluate(() => caches.keys()))
    .not.toContainEqual(expect.stringMatching(/^tallowmere-previous-build-/));
  await visitPages(fresh);
});

test.describe("without a service worker", () => {
  test.use({ serviceWorkers: "block" });

  test("a page whose next chunk is gone with its build moves into the new build instead of the error screen", async ({
    page,
  }) => {
    await page.goto(`${host.origin}/`);
    await frameReady(page);
    expect(await runningEntry(page)).toBe(entryOf(FIRST));

    host.deploy(NEXT);
    await runCommand(page, "Settings");
    await expect(settingsRow(page, "Theme")).toBeVisible();
    expect(await runningEntry(page)).toBe(entryOf(NEXT));
    expect(new URL(page.url()).pathname).toBe("/settings");
    await visitPages(page);
  });
});
