import { spawnSync } from "node:child_process";
import path from "node:path";
import type { Page } from "@playwright/test";
import type { PreviewServer } from "vite";
import { frameReady, sidebar } from "./app-helpers";
import { storedSessions } from "./chat/chat-helpers";
import { expect, test } from "./fixtures";
import { createTestUser, signIn } from "./helpers/sign-in";
import { webDir } from "./local-env.mjs";

test.describe("first start", () => {
  test('shows "Loading..." first, then the home page with one session', async ({ page }) => {
    await page.addInitScript(() => {
      const seen: string[] = [];
      (window as unknown as { __seen: string[] }).__seen = seen;
      new MutationObserver(() => {
        const text = document.getElementById("root")?.textContent ?? "";
        if (text && seen[seen.length - 1] !== text) seen.push(text);
      }).observe(document, { subtree: true, childList: true, characterData: true });
    });
    await page.goto("/");
    await expect(page.getByRole("heading", { name: "Better AI Chatbot" })).toBeVisible();
    const seen = await page.evaluate(() => (window as unknown as { __seen: string[] }).__seen);
    expect(seen[0]).toBe("Loading...");
    expect(await storedSessions(page)).toHaveLength(1);
    await expect(page.locator('head meta[name="config"]')).toHaveAttribute(
      "content",
      JSON.stringify({
        buildMode: "export",
        isApp: false,
        version: "v1.0.0",
        commitDate: "unknown",
        commitHash: "unknown",
      }),
    );
  });
});

test.describe("the home page's hero", () => {
  // Every state the hero block had in the document since the page started: shown or hidden.
  const watchHero = () => {
    const states: string[] = [];
    (window as unknown as { __hero: string[] }).__hero = states;
    new MutationObserver(() => {
      const title = Array.from(document.querySelectorAll("h1")).find((h) => h.textContent === "Better AI Chatbot");
      if (!title) return;
      const state = getComputedStyle(title).visibility === "hidden" ? "hidden" : "shown";
      if (states[states.length - 1] !== state) states.push(state);
    }).observe(document, { subtree: true, childList: true, attributes: true });
  };
  const heroStates = (page: Page) => page.evaluate(() => (window as unknown as { __hero: string[] }).__hero);

  test("signed out, it is shown from the moment it is in the page", async ({ page }) => {
    await page.addInitScript(watchHero);
    await page.goto("/");
    await expect(page.getByRole("heading", { name: "Better AI Chatbot" })).toBeInViewport();
    expect(await heroStates(page)).toEqual(["shown"]);
  });

  test("a member never sees it, not even before the home page's own sign-in check ends", async ({ page }) => {
    await signIn(page);
    await page.addInitScript(watchHero);
    await page.goto("/");
    await expect(page.getByRole("heading", { name: "Tallowmere" })).toBeInViewport();
    expect(await heroStates(page)).not.toContain("shown");
  });
});

test.describe("routes, signed out", () => {
  for (const route of ["/", "/chat", "/settings", "/modes", "/debug", "/no-such-page"]) {
    test(`${route}: no sidebar, the content takes the full width`, async ({ page }) => {
      await page.goto(route);
      await frameReady(page);
      await expect(sidebar(page)).toHaveCount(0);
      const body = await page.locator("#app-body").boundingBox();
      const container = await page.locator("#app-body").locator("xpath=..").boundingBox();
      expect(Math.abs((body?.width ?? 0) - (container?.width ?? 0))).toBeLessThan(6);
      if (route === "/") await expect(page.getByPlaceholder("Ask anything...")).toBeFocused();
      if (route === "/no-such-page") await expect(page.locator("#app-body")).toBeEmpty();
    });
  }

  test("home: Enter goes to the sign-in page even when empty; a suggestion only fills the input", async ({ page }) => {
    await page.goto("/");
    await frameReady(page);
    await page.getByText("Suggest some ideas").click();
    await expect(page.getByPlaceholder("Ask anything...")).toHaveValue("Suggest some ideas");
    await expect(page).toHaveURL(/\/$/);
    await page.getByPlaceholder("Ask anything...").fill("");
    await page.getByPlaceholder("Ask anything...").press("Enter");
    await expect(page).toHaveURL(/\/auth$/);
  });

  test('the landing header offers "Sign In", which opens the sign-in page', async ({ page }) => {
    await page.goto("/");
    await page.getByRole("button", { name: "Sign In" }).click();
    await expect(page).toHaveURL(/\/auth$/);
    await expect(sidebar(page)).toHaveCount(0);
  });
});

test.describe("routes, signed in", () => {
  test("sidebar beside every route, never laid over one on a wide window; the header menu signs out", async ({
    page,
    request,
  }) => {
    // A user of its own: signing out ends every session of the user, also other tests' sessions.
    await signIn(page, await createTestUser(request, { membership: "MEMBER" }));
    await frameReady(page);
    await expect(page.getByText("History", { exact: true })).toBeVisible();
    for (const route of ["/chat", "/settings", "/modes", "/debug", "/no-such-page"]) {
      await page.goto(route);
      await frameReady(page);
      await expect(page.getByText("History", { exact: true })).toBeVisible();
      await expect(page.locator("[class*='sidebar-show']")).toHaveCount(0);
    }
    await page.goto("/");
    await frameReady(page);
    await expect(page.getByText("History", { exact: true })).toBeVisible();
    await expect(page.locator("[class*='sidebar-show']")).toHaveCount(0);
    await expect(page.getByRole("heading", { name: "Tallowmere" })).toBeVisible();
    await page.getByPlaceholder("Ask anything...").fill("  two words ");
    await page.getByPlaceholder("Ask anything...").press("Enter");
    await expect(page).toHaveURL(/\/chat\?q=two%20words$/);

    await page.goto("/");
    const avatar = page.getByRole("button", { name: "Account" });
    await expect(avatar).toHaveText("U");
    await avatar.click();
    await page.getByRole("menuitem", { name: "Sign Out" }).click();
    await expect(page.getByRole("button", { name: "Sign In" })).toBeVisible();
    await expect(page.getByText("History", { exact: true })).toHaveCount(0);
  });

  test('"/auth" while signed in shows the sign-in page without a sidebar, which leaves for the chat', async ({
    page,
  }) => {
    await signIn(page);
    await page.addInitScript(() => {
      const w = window as unknown as { __authWithSidebar: boolean; __authShown: boolean };
      w.__authWithSidebar = false;
      w.__authShown = false;
      new MutationObserver(() => {
        if (location.pathname !== "/auth" || !document.getElementById("app-body")) return;
        if (document.querySelector("[class*='LoadingOverlay']")) return;
        w.__authShown = true;
        if (document.querySelector("[class*='sidebar_']")) w.__authWithSidebar = true;
      }).observe(document, { subtree: true, childList: true });
    });
    await page.goto("/auth");
    await page.waitForURL("**/chat");
    const seen = await page.evaluate(() => {
      const w = window as unknown as { __authWithSidebar: boolean; __authShown: boolean };
      return { shown: w.__authShown, withSidebar: w.__authWithSidebar };
    });
    expect(seen).toEqual({ shown: true, withSidebar: false });
  });
});

test.describe("a missing backend setting", () => {
  let server: PreviewServer | null = null;
  const outDir = "dist-e2e-nobackend";

  test.beforeAll(async () => {
    test.setTimeout(240_000);
    const built = spawnSync(process.execPath, ["e2e/build.mjs", outDir, "VITE_SUPABASE_URL="], {
      cwd: webDir,
      stdio: "ignore",
    });
    if (built.status !== 0) throw new Error("the build without a backend address failed");
    const { preview } = await import("vite");
    server = await preview({
      root: webDir,
      configFile: path.join(webDir, "vite.config.ts"),
      build: { outDir },
      preview: { host: "127.0.0.1", port: 14290, strictPort: false },
      logLevel: "silent",
    });
  });

  test.afterAll(async () => {
    await server?.close();
  });

  test("stops the page at load: only the console tells why, the page stays empty", async ({ page }) => {
    const lines: string[] = [];
    page.on("console", (m) => lines.push(m.text()));
    const errors: string[] = [];
    page.on("pageerror", (e) => errors.push(e.message));
    await page.goto(server!.resolvedUrls!.local[0]);
    await page.waitForLoadState("networkidle");
    await expect(page.locator("#root")).toBeEmpty();
    expect(lines.find((l) => l.startsWith("Supabase config debug:"))).toBeTruthy();
    expect(lines.find((l) => l.startsWith("Missing Supabase environment variables:"))).toBeTruthy();
    expect(errors.join("\n")).toContain("- VITE_SUPABASE_URL: missing");
    expect(errors.join("\n")).toContain("- VITE_SUPABASE_ANON_KEY: set");
  });
});
