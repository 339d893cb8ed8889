// Small helpers of the modes-page browser tests.
import type { Page, Request } from "@playwright/test";
import { expect } from "../fixtures";

export const cards = (page: Page) => page.getByTestId("mode-item");
export const card = (page: Page, name: string) => cards(page).filter({ has: page.getByText(name, { exact: true }) });
export const editor = (page: Page) => page.locator(".modal-mode").filter({ hasText: "Edit Mode" });
export const search = (page: Page) => page.getByPlaceholder("Search Modes");
export const languageInput = (page: Page) => page.getByRole("textbox", { name: "Language" });

/** Opens the modes page and waits for the built-in modes to be listed. */
export async function openModesPage(page: Page): Promise<void> {
  await page.goto("/modes");
  await expect(card(page, "Writer")).toBeVisible();
}

export async function storedModes(page: Page): Promise<Record<string, Record<string, unknown>>> {
  return page.evaluate(() => JSON.parse(localStorage.getItem("mode-store") ?? "{}").state?.modes ?? {});
}

/** Imports a file through the page's file chooser. */
export async function importFile(page: Page, text: string, name = "modes.json"): Promise<void> {
  const chooser = page.waitForEvent("filechooser");
  await page.getByRole("button", { name: "Import" }).click();
  await (await chooser).setFiles({ name, mimeType: "application/json", buffer: Buffer.from(text) });
}

/** The next chat request the page sends, with its messages. */
export function nextChatRequest(page: Page): Promise<{ messages: { role: string; content: string }[] }> {
  return page
    .waitForRequest((r: Request) => r.method() === "POST" && r.url().includes("/api/chat"))
    .then((r) => r.postDataJSON() as { messages: { role: string; content: string }[] });
}

/** Collects the page's uncaught errors. */
export function pageErrors(page: Page): Error[] {
  const errors: Error[] = [];
  page.on("pageerror", (error) => errors.push(error));
  return errors;
}

const PIXEL = Buffer.from(
  "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=",
  "base64",
);

/**
 * Answers every emoji image with a small picture, whatever the image service of the build does:
 * the picker hides emojis whose image fails, which would take buttons away under the test's click.
 */
export async function serveEmojiImages(page: Page): Promise<void> {
  await page.route(/\/emoji-datasource-apple\//, (route) => route.fulfill({ contentType: "image/png", body: PIXEL }));
}
