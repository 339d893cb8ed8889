import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { bubbles, chatReady, send } from "./chat/chat-helpers";
import { conversation, seedSession, seedSessions } from "./chat/seed";

test("a message sent from a view scrolled up a little is drawn and scrolled into view", async ({ page }) => {
  await seedSessions(page, [seedSession("Long talk", conversation(80, "long"))]);
  await signIn(page);
  await chatReady(page);
  const scroll = page.locator("#chat-scroll");
  await expect(bubbles(page).last()).toContainText("long 80:");
  // Up a little from where the view opened.
  // Each scroll is waited for until the view has drawn it and its scroll handlers have run.
  const drawn = () => scroll.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  await scroll.evaluate((el) => el.scrollTo({ top: el.scrollHeight }));
  await expect.poll(() => scroll.evaluate((el) => el.scrollHeight - el.clientHeight - el.scrollTop)).toBeLessThan(2);
  await drawn();
  await scroll.evaluate((el) => el.scrollBy({ top: -150 }));
  await expect
    .poll(() => scroll.evaluate((el) => el.scrollHeight - el.clientHeight - el.scrollTop))
    .toBeGreaterThan(100);
  await drawn();

  await send(page, "a question from further up");
  const sent = bubbles(page).filter({ hasText: "a question from further up" });
  await expect(sent).toHaveCount(1);
  await expect(sent).toBeInViewport();
});
