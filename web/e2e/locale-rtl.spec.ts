import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures";

async function openWithLanguage(page: Page, lang: string | null) {
  await page.addInitScript((code) => {
    if (code === null) localStorage.removeItem("lang");
    else localStorage.setItem("lang", code);
  }, lang);
  await page.goto("/");
  // The layout container holds the content element once the first sign-in check is over.
  const container = page.locator("#app-body").locator("xpath=..");
  await expect(page.locator(".mantine-LoadingOverlay-root")).toHaveCount(0);
  return container;
}

test.describe("page direction", () => {
  test('language "ar" lays the page out right to left', async ({ page }) => {
    const container = await openWithLanguage(page, "ar");
    await expect(container).toHaveClass(/(^|[\s_])rtl-screen(\b|_)/);
    await expect(container).toHaveCSS("direction", "rtl");
    await expect(page.locator("#app-body")).toHaveCSS("direction", "rtl");
    await expect(page.locator("html")).toHaveAttribute("lang", "ar");
    // the whole document, so that what is drawn outside the container turns too
    await expect(page.locator("html")).toHaveAttribute("dir", "rtl");
    await expect(page.locator("body")).toHaveCSS("direction", "rtl");
  });

  test("other languages stay left to right, with their document language", async ({ page }) => {
    const container = await openWithLanguage(page, "cn");
    await expect(page.locator("html")).toHaveAttribute("lang", "zh-Hans");
    await expect(page.locator("html")).toHaveAttribute("dir", "ltr");
    await expect(container).not.toHaveClass(/rtl-screen/);
    await expect(container).toHaveCSS("direction", "ltr");
  });
});
