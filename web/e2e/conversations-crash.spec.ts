import type { BrowserContext, Page } from "@playwright/test";
import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { chatReady, input, lastBubble, send, storedSessions } from "./chat/chat-helpers";

// Kills the page's renderer, as a crash or a killed process would, and opens the app again in a
// new page of the same browser profile.
async function crashAndReopen(page: Page, context: BrowserContext): Promise<Page> {
  const crashed = page.waitForEvent("crash");
  const cdp = await context.newCDPSession(page);
  void cdp.send("Page.crash").catch(() => {});
  await crashed;
  const next = await context.newPage();
  await next.goto("/chat");
  await chatReady(next);
  return next;
}

const replyOf = async (page: Page) => (await storedSessions(page))[0]?.messages.at(-1);

test("a page killed right after a reply finished keeps the whole reply", async ({ page, context }) => {
  await signIn(page);
  await chatReady(page);
  await send(page, `::test:: slow {"pieces": 12, "intervalMs": 60, "text": "finished piece "}`);
  await expect(lastBubble(page)).toContainText("finished piece 12");
  await expect(page.getByText("Typing…")).toHaveCount(0);

  const next = await crashAndReopen(page, context);
  await expect(lastBubble(next)).toContainText("finished piece 12");
  expect(await replyOf(next)).toMatchObject({
    role: "assistant",
    streaming: false,
    content: expect.stringContaining("finished piece 12"),
  });
});

test("a page hidden while a reply streams and then killed keeps the reply as far as it was shown", async ({
  page,
  context,
}) => {
  await signIn(page);
  await chatReady(page);
  await send(page, `::test:: slow {"pieces": 200, "intervalMs": 50, "text": "shown piece "}`);
  // The user types the next question meanwhile, so no coalesced write falls due before the hide.
  for (const key of "next question") await input(page).press(key === " " ? "Space" : key);
  await expect(lastBubble(page)).toContainText("shown piece 10");
  // The page goes to the background (another window in front, the window minimised).
  const shown = await page.evaluate(() => {
    const bubbles = document.querySelectorAll("#chat-scroll [data-message-id]");
    const last = bubbles[bubbles.length - 1]?.textContent ?? "";
    Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
    // Pieces come in order, so their count is the number of the last one shown.
    return `shown piece ${last.match(/shown piece /g)?.length ?? 0} `;
  });
  expect(shown).not.toBe("shown piece 0 ");

  const next = await crashAndReopen(page, context);
  const stored = await replyOf(next);
  expect(stored?.role).toBe("assistant");
  expect(stored?.content).toContain(shown);
});

test("a page left while a reply streams keeps the reply as far as it was shown", async ({ page }) => {
  await signIn(page);
  await chatReady(page);
  await send(page, `::test:: slow {"pieces": 200, "intervalMs": 50, "text": "left piece "}`);
  for (const key of "typing") await input(page).press(key);
  await expect(lastBubble(page)).toContainText("left piece 10");
  const shown = `left piece ${await lastBubble(page).evaluate((el) => el.textContent?.match(/left piece /g)?.length ?? 0)} `;
  await page.goto("/auth");
  const stored = await replyOf(page);
  expect(stored?.content).toContain(shown);
});

test("a page killed while the user keeps typing during a reply loses only its last seconds", async ({
  page,
  context,
}) => {
  await signIn(page);
  await chatReady(page);
  await send(page, `::test:: slow {"pieces": 200, "intervalMs": 50, "text": "typed piece "}`);
  await expect(lastBubble(page)).toContainText("typed piece 1 ");
  // The user types the next question, a key every 100 ms, until the stored reply has moved on
  // from its first piece while it still streams.
  let typing = true;
  const keys = (async () => {
    while (typing)
      await input(page)
        .press("a", { delay: 20 })
        .then(() => page.waitForTimeout(80));
  })();
  await expect
    .poll(
      async () => {
        const reply = await replyOf(page);
        return reply?.streaming === true && (reply.content.match(/typed piece /g)?.length ?? 0) >= 20;
      },
      { timeout: 20_000 },
    )
    .toBe(true);
  typing = false;
  await keys;
  const kept = (await replyOf(page))?.content ?? "";

  const next = await crashAndReopen(page, context);
  expect((await replyOf(next))?.content).toContain(kept.slice(0, kept.lastIndexOf("typed piece ")));
});
