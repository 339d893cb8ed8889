// Helpers of the browser tests that check conversations are never lost or corrupted.
import type { Page } from "@playwright/test";
import { expect } from "../fixtures";

export const rows = (page: Page) => page.getByTestId("chat-item");

/** The parsed stored document under a key, or null. */
export async function storedDoc(page: Page, key: string): Promise<unknown> {
  return page.evaluate((k) => JSON.parse(localStorage.getItem(k) ?? "null"), key);
}

export async function activeTopic(page: Page): Promise<string> {
  return page.evaluate(() => {
    const state = JSON.parse(localStorage.getItem("chat-store") ?? "{}").state;
    return state.sessions[state.activeSessionIndex]?.topic ?? "";
  });
}

export async function waitForReplyEnd(page: Page, sessionIndex = 0): Promise<void> {
  await expect
    .poll(() =>
      page.evaluate((i) => {
        const last = JSON.parse(localStorage.getItem("chat-store") ?? "{}").state?.sessions?.[i]?.messages?.at(-1);
        return last?.role === "assistant" && last.streaming === false;
      }, sessionIndex),
    )
    .toBe(true);
}
