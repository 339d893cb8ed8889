// Small helpers of the chat browser tests.
import type { Page } from "@playwright/test";
import { expect } from "../fixtures";

export const input = (page: Page) => page.locator("#user-input");
export const bubbles = (page: Page) => page.locator("#chat-scroll [data-message-id]");
export const lastBubble = (page: Page) => bubbles(page).last();

/** Types a message and submits it with Enter. */
export async function send(page: Page, text: string): Promise<void> {
  await input(page).fill(text);
  await input(page).press("Enter");
}

/** Waits for the chat page and its first notice or greeting. */
export async function chatReady(page: Page): Promise<void> {
  await expect(input(page)).toBeVisible();
  await expect(bubbles(page).first()).toBeVisible();
}

/** The stored sessions of the page ("chat-store"). */
export async function storedSessions(
  page: Page,
): Promise<
  { id: string; topic: string; messages: { role: string; content: string; streaming?: boolean; isError?: boolean }[] }[]
> {
  return page.evaluate(() => JSON.parse(localStorage.getItem("chat-store") ?? "{}").state?.sessions ?? []);
}
