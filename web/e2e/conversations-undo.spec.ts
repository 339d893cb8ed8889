import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { chatReady, lastBubble, send, storedSessions } from "./chat/chat-helpers";
import { conversation, seedSession, seedSessions } from "./chat/seed";
import { rows } from "./conversations/helpers";

// The page's clock stands still from here on: an undo toast shown now is still offered when the
// reply, which comes in on the network's time, has ended.
async function holdClock(page: Page): Promise<void> {
  await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1000);
}

// On the held clock, a menu's or a dialog's opening and closing take the time the test gives them.
const TRANSITION_MS = 400;
async function clickThrough(page: Page, target: ReturnType<Page["locator"]>): Promise<void> {
  await target.click();
  await page.clock.runFor(TRANSITION_MS);
}

test("Revert of a delete brings the session back and leaves a reply that finished meanwhile as it is", async ({
  page,
}) => {
  await page.clock.install();
  await seedSessions(page, [
    seedSession("Alpha talk", conversation(2, "alpha")),
    seedSession("Beta talk", conversation(2, "beta")),
  ]);
  await signIn(page);
  await chatReady(page);
  await send(page, `::test:: slow {"pieces": 3, "intervalMs": 1000, "text": "alphabit"}`);
  await expect(lastBubble(page)).toContainText("alphabit1");
  // Beta is deleted (with Escape, the quickest way) while Alpha's reply still streams.
  await rows(page).nth(1).getByRole("button").first().click();
  await expect(lastBubble(page)).toContainText("beta 2");
  await holdClock(page);
  await page.keyboard.press("Escape");
  await expect(rows(page)).toHaveCount(1);
  expect((await storedSessions(page))[0].messages.at(-1)).toMatchObject({ streaming: true });
  // The reply finishes while the undo toast is still offered.
  await expect.poll(async () => (await storedSessions(page))[0].messages.at(-1)?.streaming).toBe(false);
  await page.getByRole("button", { name: "Revert" }).click();
  await page.clock.resume();

  await expect(rows(page)).toHaveCount(2);
  const [alpha, beta] = await storedSessions(page);
  expect([alpha.topic, beta.topic]).toEqual(["Alpha talk", "Beta talk"]);
  expect(beta.messages.map((m) => m.content)).toEqual(conversation(2, "beta").map((m) => m.content));
  expect(alpha.messages.at(-1)).toMatchObject({ streaming: false, content: expect.stringContaining("alphabit3") });
  await expect(lastBubble(page)).toContainText("beta 2");
  await rows(page).nth(0).getByRole("button").first().click();
  await expect(lastBubble(page)).toContainText("alphabit3");
  await expect(page.getByText("Typing…")).toHaveCount(0);
});

test("Revert of the session whose reply was streaming brings the reply back as it ended", async ({ page }) => {
  await page.clock.install();
  await seedSessions(page, [seedSession("Alpha talk", conversation(2, "alpha"))]);
  await signIn(page);
  await chatReady(page);
  await send(page, `::test:: slow {"pieces": 12, "intervalMs": 300, "text": "bit"}`);
  await expect(lastBubble(page)).toContainText("bit5");
  // Escape deletes the session the reply streams into; it finishes while the session is gone.
  await holdClock(page);
  await page.keyboard.press("Escape");
  await expect(page.getByText("Chat Deleted")).toBeVisible();
  expect((await storedSessions(page)).map((s) => s.topic)).not.toContain("Alpha talk");
  // The input bar offers Stop for as long as the reply runs.
  const stop = page.getByRole("button", { name: "Stop", exact: true });
  await expect(stop).toBeVisible();
  await expect(stop).toHaveCount(0);
  await page.getByRole("button", { name: "Revert" }).click();
  await page.clock.resume();

  await expect(rows(page)).toHaveCount(1);
  await expect(lastBubble(page)).toContainText("bit12");
  await expect(page.getByText("Typing…")).toHaveCount(0);
  const [alpha] = await storedSessions(page);
  expect(alpha.topic).toBe("Alpha talk");
  expect(alpha.messages.at(-1)).toMatchObject({
    role: "assistant",
    streaming: false,
    content: expect.stringContaining("bit1 bit2 bit3 bit4 bit5 bit6 bit7 bit8 bit9 bit10 bit11 bit12"),
  });
  // A finished reply is offered for export with its question.
  await page.keyboard.press("Control+KeyK");
  await page.getByPlaceholder("Search commands... (Ctrl+K)").fill("Export");
  await page.getByPlaceholder("Search commands... (Ctrl+K)").press("Enter");
  await expect(page.locator(".modal-mode").getByText("bit12")).toBeVisible();
});

test("a confirmed delete takes the session it asked about, also after a Revert above the dialog shifted the list", async ({
  page,
}) => {
  await page.clock.install();
  await seedSessions(
    page,
    ["Zero", "Alpha", "Beta", "Gamma"].map((topic) =>
      seedSession(`${topic} talk`, conversation(2, topic.toLowerCase())),
    ),
    1,
  );
  await signIn(page);
  await chatReady(page);
  // The clock is held from the first deletion: its undo is offered for as long as the test needs.
  await holdClock(page);
  const deleteRow = async (index: number) => {
    await clickThrough(page, rows(page).nth(index).getByRole("button", { name: "Session menu" }));
    await clickThrough(page, page.getByRole("menuitem", { name: "Delete" }));
    await expect(page.locator(".modal-mode").filter({ hasText: "Confirm to delete" })).toBeVisible();
  };
  await deleteRow(0);
  await clickThrough(page, page.locator(".modal-mode").getByRole("button", { name: "Confirm" }));
  await expect(rows(page)).toHaveCount(3);

  // Gamma is asked about; Zero's Revert, above the dialog, puts Zero back before the answer.
  await deleteRow(2);
  await expect(page.locator(".modal-mode")).toContainText("Confirm to delete");
  await clickThrough(page, page.getByRole("button", { name: "Revert" }));
  await expect(rows(page)).toHaveCount(4);
  await clickThrough(page, page.locator(".modal-mode").getByRole("button", { name: "Confirm" }));

  await expect(rows(page)).toHaveCount(3);
  expect((await storedSessions(page)).map((s) => s.topic)).toEqual(["Zero talk", "Alpha talk", "Beta talk"]);
});

test("two deletions in a row each keep their own Revert within reach while it lasts", async ({ page }) => {
  await page.clock.install();
  await seedSessions(page, [
    seedSession("Alpha talk", conversation(2, "alpha")),
    seedSession("Beta talk", conversation(2, "beta")),
    seedSession("Gamma talk", conversation(2, "gamma")),
  ]);
  await signIn(page);
  await chatReady(page);
  // The clock is held from the first deletion: both undos are offered for as long as the test needs.
  await holdClock(page);
  for (const topic of ["Beta talk", "Gamma talk"]) {
    await clickThrough(page, rows(page).filter({ hasText: topic }).getByRole("button", { name: "Session menu" }));
    await clickThrough(page, page.getByRole("menuitem", { name: "Delete" }));
    await clickThrough(page, page.getByRole("button", { name: "Confirm" }));
  }
  await expect(rows(page)).toHaveCount(1);
  const reverts = page.getByRole("button", { name: "Revert" });
  await expect(reverts).toHaveCount(2);
  for (const i of [0, 1]) await expect(reverts.nth(i)).toBeInViewport();
  const [first, second] = [await reverts.nth(0).boundingBox(), await reverts.nth(1).boundingBox()];
  // One above the other, not on top of each other.
  expect(Math.abs(first!.y - second!.y)).toBeGreaterThanOrEqual(first!.height);
  // The first deletion's Revert, though a later toast came after it.
  await clickThrough(page, reverts.nth(0));
  await expect(rows(page)).toHaveCount(2);
  expect((await storedSessions(page)).map((s) => s.topic)).toEqual(["Alpha talk", "Beta talk"]);
  await clickThrough(page, reverts.first());
  await expect(rows(page)).toHaveCount(3);
  expect((await storedSessions(page)).map((s) => s.topic).sort()).toEqual(["Alpha talk", "Beta talk", "Gamma talk"]);
});
