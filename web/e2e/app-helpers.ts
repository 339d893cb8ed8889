// Small helpers of the app-shell browser tests.
import type { Page } from "@playwright/test";
import { expect } from "./fixtures";

/** Waits until the first sign-in check is over and the frame shows. */
export async function frameReady(page: Page): Promise<void> {
  await expect(page.locator("#app-body")).toBeVisible();
  await expect(page.locator(".mantine-LoadingOverlay-root")).toHaveCount(0);
}

/** Stores settings before the page loads, as the settings store would have written them. */
export async function presetConfig(page: Page, state: Record<string, unknown>): Promise<void> {
  await page.addInitScript((s) => {
    if (!sessionStorage.getItem("preset-done")) {
      localStorage.setItem("app-config", JSON.stringify({ state: s, version: 3.9 }));
      sessionStorage.setItem("preset-done", "1");
    }
  }, state);
}

export async function storedConfig(page: Page): Promise<Record<string, unknown>> {
  return page.evaluate(() => JSON.parse(localStorage.getItem("app-config") ?? "{}").state ?? {});
}

export const sidebar = (page: Page) => page.locator("[class*='sidebar_']").first();
