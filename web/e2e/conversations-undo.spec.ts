import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { chatReady, lastBubble, send, storedSessions } from "./chat/chat-helpers";
import { conversation, seedSession, seedSessions } from "./chat/seed";
import { deleteRow, rows } from "./conversations/helpers";

test("Revert of a delete brings the session back and leaves a reply that finished meanwhile as it is", async ({ page }) => {
  await seedSessions(page, [seedSession("Alpha talk", conversation(2, "alpha")), seedSession("Beta talk", conversation(2, "beta"))]);
  await signIn(page);
  await chatReady(page);
  await send(page, `::test:: slow {"pieces": 40, "intervalMs": 150, "text": "alphabit"}`);
  await expect(lastBubble(page)).toContainText("alphabit1");
  await deleteRow(page, 1);
  await expect(rows(page)).toHaveCount(1);
  // Deleted while the reply was still streaming; it finishes before the undo toast is gone.
  await expect(lastBubble(page)).not.toContainText("alphabit40");
  await expect(lastBubble(page)).toContainText("alphabit40");
  await expect.poll(async () => (await storedSessions(page))[0].messages.at(-1)?.streaming).toBe(false);
  await page.getByRole("button", { name: "Revert" }).click();

  await expect(rows(page)).toHaveCount(2);
  const [alpha, beta] = await storedSessions(page);
  expect([alpha.topic, beta.topic]).toEqual(["Alpha talk", "Beta talk"]);
  expect(beta.messages.map((m) => m.content)).toEqual(conversation(2, "beta").map((m) => m.content));
  expect(alpha.messages.at(-1)).toMatchObject({ streaming: false, content: expect.stringContaining("alphabit40") });
  await expect(lastBubble(page)).toContainText("alphabit40");
  await expect(page.getByText("Typing…")).toHaveCount(0);
});
