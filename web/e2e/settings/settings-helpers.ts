// Small helpers of the settings and prompt-library browser tests.
import type { Page } from "@playwright/test";
import { frameReady } from "../app-helpers";
import { expect } from "../fixtures";

/** The settings row with this title. */
export const settingsRow = (page: Page, title: string) =>
  page.locator("[class*='_list-item_']").filter({ has: page.getByText(title, { exact: true }) });

export async function openSettings(page: Page): Promise<void> {
  await page.goto("/settings");
  await frameReady(page);
  await expect(page.locator(".window-header-main-title")).toBeVisible();
}

export async function storedDocument(
  page: Page,
  key: string,
): Promise<{ state: Record<string, unknown>; version: number } | null> {
  return page.evaluate((k) => JSON.parse(localStorage.getItem(k) ?? "null"), key);
}

// A 1 × 1 PNG: the emoji image service answers every image path with it.
const PIXEL = Buffer.from(
  "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==",
  "base64",
);

export async function answerEmojiImages(page: Page): Promise<void> {
  await page.route(/\/emoji\/emoji-datasource-apple\/14\.0\.0\/img\/[a-z]+\/64\/[0-9a-f-]+\.png$/, (route) =>
    route.fulfill({ status: 200, contentType: "image/png", body: PIXEL }),
  );
}

/** Stores a document under the key once, before the first load (not again on reloads). */
export async function presetDocument(page: Page, key: string, text: string): Promise<void> {
  await page.addInitScript(
    ([k, t]) => {
      const flag = `preset-${k}`;
      if (sessionStorage.getItem(flag)) return;
      localStorage.setItem(k, t);
      sessionStorage.setItem(flag, "1");
    },
    [key, text] as const,
  );
}
