// How the chat page draws: bubbles show their text in the first frame once the page's code is
// in, a reply's end stays in view after its diagram is drawn, and every fresh untitled session
// gets its own automatic title.
import { presetConfig } from "./app-helpers";
import { bubbles, chatReady, lastBubble, send, storedSessions } from "./chat/chat-helpers";
import { conversation, seedSession, seedSessions } from "./chat/seed";
import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";

test("after a page load every bubble draws its text in its first frame, without loading dots", async ({ page }) => {
  await seedSessions(page, [seedSession("Drawn at once", conversation(6))]);
  // Before any paint, each batch of changes is checked: a bubble in the page without its text.
  await page.addInitScript(() => {
    const seen: string[] = [];
    (window as unknown as { __emptyBubbles: string[] }).__emptyBubbles = seen;
    new MutationObserver(() => {
      for (const bubble of Array.from(document.querySelectorAll("[data-message-id] [class*='chat-message-item_']"))) {
        if (!bubble.querySelector(".markdown-body"))
          seen.push(bubble.closest("[data-message-id]")!.getAttribute("data-message-id")!);
      }
    }).observe(document, { childList: true, subtree: true });
  });
  await signIn(page);
  await chatReady(page);
  await page.reload();
  await chatReady(page);
  await expect(bubbles(page)).toHaveCount(6);
  await expect(bubbles(page).first().locator(".markdown-body")).toContainText("message 1");
  expect(await page.evaluate(() => (window as unknown as { __emptyBubbles: string[] }).__emptyBubbles)).toEqual([]);
});

test("while the user follows a reply, its end stays in view after its diagram is drawn", async ({ page }) => {
  await presetConfig(page, {});
  await page.setViewportSize({ width: 1280, height: 700 });
  await seedSessions(page, [seedSession("Following", conversation(8))]);
  await signIn(page);
  await chatReady(page);
  const scroll = page.locator("#chat-scroll");
  await scroll.evaluate((el) => el.scrollTo(0, el.scrollHeight));
  await send(page, "Draw me the way an answer takes");
  await expect(lastBubble(page).locator(".mermaid svg")).toBeVisible();
  // the drawing has settled: two frames without a change of height
  await expect
    .poll(() =>
      scroll.evaluate(async (el) => {
        const h = el.scrollHeight;
        await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
        return el.scrollHeight === h;
      }),
    )
    .toBe(true);
  await page.screenshot({ path: test.info().outputPath("reply-end.png") });
  const gap = await scroll.evaluate((el) => {
    const last = el.querySelectorAll("[data-message-id]");
    const end = last[last.length - 1].getBoundingClientRect().bottom;
    return Math.round(end - el.getBoundingClientRect().bottom);
  });
  // the reply's end is inside the visible area (the list's bottom padding below it)
  expect(gap).toBeLessThanOrEqual(0);
});

test("two fresh untitled sessions each get their own title, the active one too", async ({ page }) => {
  const words = "with enough words in it to make a title request worth the while of everyone here";
  const fresh = (first: string) =>
    seedSession(
      "New Conversation",
      [
        { role: "user", content: `${first} ${words}` },
        { role: "assistant", content: `An answer about ${first} ${words}` },
      ],
      Date.now(),
    );
  // the inactive session first: its row asks first
  await seedSessions(page, [fresh("Alpha plans for Monday"), fresh("Beta notes from Friday")], 1);
  await signIn(page);
  await chatReady(page);
  await expect
    .poll(async () => (await storedSessions(page)).map((s) => s.topic))
    .toEqual(["Alpha plans for Monday", "Beta notes from Friday"]);
  await expect(page.getByTestId("chat-item").nth(1)).toContainText("Beta notes from Friday");
});
