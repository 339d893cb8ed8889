import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { chatReady, lastBubble, send, storedSessions } from "./chat/chat-helpers";
import { conversation, seedSession, seedSessions } from "./chat/seed";
import { rows } from "./conversations/helpers";

test("Revert of a delete brings the session back and leaves a reply that finished meanwhile as it is", async ({ page }) => {
  await seedSessions(page, [seedSession("Alpha talk", conversation(2, "alpha")), seedSession("Beta talk", conversation(2, "beta"))]);
  await signIn(page);
  await chatReady(page);
  await send(page, `::test:: slow {"pieces": 3, "intervalMs": 1000, "text": "alphabit"}`);
  await expect(lastBubble(page)).toContainText("alphabit1");
  // Beta is deleted (with Escape, the quickest way) while Alpha's reply still streams.
  await rows(page).nth(1).getByRole("button").first().click();
  await expect(lastBubble(page)).toContainText("beta 2");
  await page.keyboard.press("Escape");
  await expect(rows(page)).toHaveCount(1);
  expect((await storedSessions(page))[0].messages.at(-1)).toMatchObject({ streaming: true });
  // The reply finishes before the undo toast (5 s) is gone.
  await expect.poll(async () => (await storedSessions(page))[0].messages.at(-1)?.streaming, { timeout: 4_500 }).toBe(false);
  await page.getByRole("button", { name: "Revert" }).click();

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
