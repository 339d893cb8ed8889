import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { chatReady, storedSessions } from "./chat/chat-helpers";
import { conversation, seedSession, seedSessions } from "./chat/seed";

// The settings page's module fails to load: the frame shows its error screen.
async function breakSettingsPage(page: Page) {
  await page.route(/\/assets\/Settings[^/]*\.js$/, (route) => route.abort());
  await page.goto("/settings");
  await expect(page.locator(".error")).toBeVisible();
}

test.describe("the error screen's ways out", () => {
  test.beforeEach(async ({ page }) => {
    await seedSessions(page, [
      seedSession("Alpha talk", conversation(2, "alpha")),
      seedSession("Beta talk", conversation(2, "beta")),
    ]);
    await signIn(page);
    await chatReady(page);
    await breakSettingsPage(page);
  });

  test('"Backup data" saves the stored documents to a file, without tokens, and changes nothing', async ({ page }) => {
    const before = await page.evaluate(() => ({ ...localStorage }));
    const download = page.waitForEvent("download");
    await page.getByRole("button", { name: "Backup data" }).click();
    const file = await (await download).path();
    const { readFileSync } = await import("node:fs");
    const text = readFileSync(file, "utf8");
    const saved = JSON.parse(text) as Record<string, { state?: { sessions?: { topic: string }[] } }>;
    expect(saved["chat-store"].state?.sessions?.map((s) => s.topic)).toEqual(["Alpha talk", "Beta talk"]);
    expect(Object.keys(saved)).not.toContain("supabase_auth_token");
    expect(text).not.toContain(before["supabase_auth_token"]);
    expect(await page.evaluate(() => ({ ...localStorage }))).toEqual(before);
    await expect(page.locator(".error")).toBeVisible();
  });

  test('"Delete all chats" deletes them once confirmed and starts the page again', async ({ page }) => {
    await page.unrouteAll();
    await page.getByRole("button", { name: "Delete all chats" }).click();
    await page.locator(".modal-mode").getByRole("button", { name: "Confirm" }).click();
    await expect(page.locator(".error")).toHaveCount(0);
    await expect(page.locator("#app-body")).toBeVisible();
    const sessions = await storedSessions(page);
    expect(sessions).toHaveLength(1);
    expect(sessions[0].topic).toBe("Fastest AI");
  });
});
