// A long conversation opens on its newest messages, and every message of it is reached by
// scrolling: also by jumps straight to either end, where the drawn rows end before the list does.
import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { bubbles, chatReady, lastBubble } from "./chat/chat-helpers";
import { conversation, seedSession, seedSessions } from "./chat/seed";

const scroller = (page: Page) => page.locator("#chat-scroll");
const drawnRows = (page: Page) =>
  bubbles(page).evaluateAll((els) => els.map((e) => Number(e.textContent?.match(/row (\d+):/)?.[1])));

/** Jumps the view straight to one end, as a drag of the scroll bar or Home and End do. */
const jump = (page: Page, to: "top" | "bottom") =>
  scroller(page).evaluate((el, end) => (el.scrollTop = end === "top" ? 0 : el.scrollHeight), to);

test.describe("a conversation of 200 messages", () => {
  test.beforeEach(async ({ page }) => {
    await seedSessions(page, [seedSession("Long", conversation(200, "row"))]);
    await signIn(page);
    await chatReady(page);
  });

  test("opens with its newest message in view", async ({ page }) => {
    await expect(lastBubble(page)).toContainText("row 200:");
    await expect(lastBubble(page)).toBeInViewport();
    expect((await drawnRows(page)).length).toBeLessThanOrEqual(60);
  });

  test("reaches its first and its last message by jumps to either end", async ({ page }) => {
    await expect(lastBubble(page)).toContainText("row 200:");
    await expect(async () => {
      await jump(page, "top");
      expect((await drawnRows(page))[0]).toBe(1);
    }).toPass();
    // the rows drawn above the view kept it where it was: one more jump shows the first
    await jump(page, "top");
    await expect(bubbles(page).first()).toBeInViewport();
    // From the top, each jump to the bottom of the drawn rows draws the next ones, till the end.
    await expect(async () => {
      await jump(page, "bottom");
      expect((await drawnRows(page)).at(-1)).toBe(200);
    }).toPass();
    await jump(page, "bottom");
    await expect(lastBubble(page)).toBeInViewport();
    const rows = await drawnRows(page);
    expect(rows.length).toBeLessThanOrEqual(60);
    // the drawn rows are one unbroken run
    expect(rows).toEqual(Array.from({ length: rows.length }, (_, i) => rows[0] + i));
  });
});
