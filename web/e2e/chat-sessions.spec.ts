import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { bubbles, chatReady, lastBubble, send, storedSessions } from "./chat/chat-helpers";
import { conversation, seedSession, seedSessions } from "./chat/seed";

const rows = (page: Page) => page.getByTestId("chat-item");
const topics = async (page: Page) => (await storedSessions(page)).map((s) => s.topic);

test.describe("session list", () => {
  test.beforeEach(async ({ page }) => {
    await seedSessions(page, [
      seedSession("Alpha talk", conversation(2, "alpha")),
      seedSession("Beta talk", conversation(2, "beta")),
      seedSession("Gamma talk with a title longer than five words", conversation(3, "gamma")),
    ]);
    await signIn(page);
    await chatReady(page);
  });

  test("rows show topics shortened to five words and a click opens that session", async ({ page }) => {
    await expect(rows(page)).toHaveCount(3);
    await expect(rows(page).nth(2)).toContainText("Gamma talk with a title...");
    await expect(rows(page).nth(2)).toHaveAttribute(
      "title",
      "Gamma talk with a title longer than five words\n3 messages",
    );
    await expect(lastBubble(page)).toContainText("alpha 2");
    await rows(page).nth(1).getByRole("button").first().click();
    await expect(lastBubble(page)).toContainText("beta 2");
    await expect(rows(page).nth(1)).toHaveClass(/chat-item-selected/);
  });

  test("a reply keeps streaming into its own session while another is shown", async ({ page }) => {
    await send(page, `::test:: slow {"pieces": 15, "intervalMs": 150, "text": "alphabit"}`);
    await expect(lastBubble(page)).toContainText("alphabit1");
    await rows(page).nth(1).getByRole("button").first().click();
    await expect(lastBubble(page)).toContainText("beta 2");
    // wait out the reply in the other session, then check nothing leaked here
    await expect.poll(async () => (await storedSessions(page))[0].messages.at(-1)?.streaming).toBe(false);
    await expect(bubbles(page)).toHaveCount(2);
    await expect(page.locator("#chat-scroll")).not.toContainText("alphabit");
    await rows(page).nth(0).getByRole("button").first().click();
    await expect(lastBubble(page)).toContainText("alphabit15");
    const alpha = (await storedSessions(page))[0];
    expect(alpha.messages.at(-1)).toMatchObject({ role: "assistant", streaming: false });
    expect(alpha.messages.at(-1)?.isError).toBeFalsy();
  });

  test("a confirmed delete removes the session and Revert brings it back", async ({ page }) => {
    await rows(page).nth(1).getByRole("button", { name: "Session menu" }).click();
    await page.getByRole("menuitem", { name: "Delete" }).click();
    await page.getByRole("button", { name: "Cancel" }).click();
    await expect(rows(page)).toHaveCount(3);

    await rows(page).nth(1).getByRole("button", { name: "Session menu" }).click();
    await page.getByRole("menuitem", { name: "Delete" }).click();
    await page.getByRole("button", { name: "Confirm" }).click();
    await expect(rows(page)).toHaveCount(2);
    expect(await topics(page)).toEqual(["Alpha talk", "Gamma talk with a title longer than five words"]);
    await page.getByRole("button", { name: "Revert" }).click();
    await expect(rows(page)).toHaveCount(3);
    expect(await topics(page)).toEqual(["Alpha talk", "Beta talk", "Gamma talk with a title longer than five words"]);
  });

  test("Escape deletes the current session, with the same undo", async ({ page }) => {
    await page.keyboard.press("Escape");
    await expect(rows(page)).toHaveCount(3); // the first one was active: a new session takes its place
    expect(await topics(page)).toEqual(["Beta talk", "Gamma talk with a title longer than five words", "Fastest AI"]);
    await page.getByRole("button", { name: "Revert" }).click();
    expect(await topics(page)).toEqual(["Alpha talk", "Beta talk", "Gamma talk with a title longer than five words"]);
  });

  test("dragging the third row to the top reorders the sessions and keeps the active one", async ({ page }) => {
    const from = await rows(page).nth(2).boundingBox();
    const to = await rows(page).nth(0).boundingBox();
    if (!from || !to) throw new Error("rows not laid out");
    await page.mouse.move(from.x + from.width / 2, from.y + from.height / 2);
    await page.mouse.down();
    await page.mouse.move(from.x + from.width / 2, from.y + from.height / 2 - 10, { steps: 5 });
    await page.mouse.move(to.x + to.width / 2, to.y + 5, { steps: 20 });
    await page.mouse.up();
    await expect
      .poll(() => topics(page))
      .toEqual(["Gamma talk with a title longer than five words", "Alpha talk", "Beta talk"]);
    await expect(rows(page).nth(0)).toContainText("Gamma talk");
    await expect(rows(page).nth(1)).toHaveClass(/chat-item-selected/);
    await expect(lastBubble(page)).toContainText("alpha 2");
  });
});
