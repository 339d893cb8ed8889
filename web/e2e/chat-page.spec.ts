import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { bubbles, chatReady, input, lastBubble, send, storedSessions } from "./chat/chat-helpers";
import { conversation, seedSession, seedSessions } from "./chat/seed";

test("signed out, the conversation gets one sign-in notice, also after a reload", async ({ page }) => {
  await page.goto("/chat");
  await expect(lastBubble(page)).toContainText("Please sign in with Corvinate account to continue.");
  await expect(lastBubble(page).getByRole("link", { name: "Sign In" })).toBeVisible();
  await page.reload();
  await expect(lastBubble(page)).toContainText("Please sign in with Corvinate account to continue.");
  await expect(bubbles(page)).toHaveCount(1);
});

test.describe("signed in", () => {
  test.beforeEach(async ({ page }) => {
    await signIn(page);
    await chatReady(page);
  });

  test("an empty conversation is greeted, and messages show their footer and word count", async ({ page }) => {
    await expect(bubbles(page)).toHaveCount(1);
    await expect(lastBubble(page)).toContainText("Hi! How can I help you?");
    await expect(lastBubble(page).locator("[class*='message-footer']")).toHaveText(/^\d{1,2}:\d{2}(am|pm)$/);
    await lastBubble(page).locator("[class*='chat-message-item']").hover();
    await expect(page.locator(".mantine-HoverCard-dropdown")).toContainText("6 words");
  });

  test("'q' in the address becomes the first message of a new conversation and leaves the address", async ({
    page,
  }) => {
    const before = (await storedSessions(page)).length;
    await page.goto("/chat?q=What%20is%20a%20tallow%20candle%3F&keep=1");
    await expect(page).toHaveURL(/\/chat\?keep=1$/);
    await expect(lastBubble(page)).toContainText("What is a tallow candle?");
    await expect(bubbles(page)).toHaveCount(1);
    const sessions = await storedSessions(page);
    expect(sessions).toHaveLength(before + 1);
    expect(sessions.at(-1)?.messages).toMatchObject([{ role: "user", content: "What is a tallow candle?" }]);
    expect(sessions[0].messages[0].content).toContain("Hi! How can I help you?");
  });

  test("ArrowUp in an empty input recalls the last input; Ctrl+Slash empties it", async ({ page }) => {
    await page.evaluate(() => localStorage.setItem("last-input", "recalled text"));
    await input(page).press("ArrowUp");
    await expect(input(page)).toHaveValue("recalled text");
    await page.keyboard.press("Control+Slash");
    await expect(input(page)).toHaveValue("");
  });

  test("right-click on a message copies it and fills the empty input, unless text is selected", async ({
    page,
    context,
  }) => {
    await context.grantPermissions(["clipboard-read", "clipboard-write"]);
    const text = lastBubble(page).locator("[class*='chat-message-item'] > *").first();
    await expect(text).toContainText("Hi! How can I help you?");
    // with a selection the browser's own menu stays and nothing is copied
    await page.evaluate(() => {
      document.getSelection()?.removeAllRanges();
      const range = document.createRange();
      range.selectNodeContents(document.querySelector("#chat-scroll [data-message-id]")!);
      document.getSelection()?.addRange(range);
    });
    expect(
      await text.evaluate((el) => el.dispatchEvent(new MouseEvent("contextmenu", { bubbles: true, cancelable: true }))),
    ).toBe(true);
    await expect(input(page)).toHaveValue("");
    await page.evaluate(() => document.getSelection()?.removeAllRanges());
    expect(
      await text.evaluate((el) => el.dispatchEvent(new MouseEvent("contextmenu", { bubbles: true, cancelable: true }))),
    ).toBe(false);
    await expect(input(page)).toHaveValue("Hi! How can I help you?");
    await expect.poll(() => page.evaluate(() => navigator.clipboard.readText())).toBe("Hi! How can I help you?");
  });
});

test("with the submit key Ctrl + Enter, Enter wraps and Ctrl+Enter sends", async ({ page }) => {
  await signIn(page);
  await chatReady(page);
  await page.evaluate(() => {
    const doc = JSON.parse(localStorage.getItem("app-config") ?? "{}");
    doc.state = { ...doc.state, submitKey: "Ctrl + Enter" };
    localStorage.setItem("app-config", JSON.stringify(doc));
  });
  await page.reload();
  await chatReady(page);
  await expect(input(page)).toHaveAttribute("placeholder", /^Ctrl \+ Enter to send$/);
  await input(page).fill("line");
  await input(page).press("Enter");
  await expect(input(page)).toHaveValue("line\n");
  await input(page).press("Control+Enter");
  await expect(input(page)).toHaveValue("");
  await expect(bubbles(page).nth(1)).toContainText("line");
});

test("a long conversation draws a window of rows and pages it while scrolling", async ({ page }) => {
  await seedSessions(page, [seedSession("Long", conversation(100, "row"))]);
  await signIn(page);
  await chatReady(page);
  const ids = () => bubbles(page).evaluateAll((els) => els.map((e) => e.textContent?.match(/row (\d+):/)?.[1]));
  // it opens on its newest page
  await expect(bubbles(page)).toHaveCount(15);
  await expect.poll(async () => (await ids()).join(",")).toBe(Array.from({ length: 15 }, (_, i) => i + 86).join(","));
  const scroller = page.locator("#chat-scroll");
  // up to the top, a screen at a time
  await expect(async () => {
    await scroller.evaluate((el) => (el.scrollTop = Math.max(0, el.scrollTop - el.clientHeight)));
    expect((await ids())[0]).toBe("1");
  }).toPass();
  expect((await ids()).length).toBeLessThanOrEqual(60);
  // and back near the end, step by step, until the window has moved down to the last message
  await expect(async () => {
    await scroller.evaluate((el) => (el.scrollTop = el.scrollHeight - el.clientHeight * 1.5));
    expect((await ids()).at(-1)).toBe("100");
  }).toPass();
  const drawn = await ids();
  expect(drawn.length).toBeLessThanOrEqual(60);
  expect(Number(drawn[0])).toBeGreaterThan(1);
  // a new message at the end is drawn when the view follows the end
  await scroller.evaluate((el) => (el.scrollTop = el.scrollHeight));
  await send(page, "appended at the end");
  await expect(page.locator("#chat-scroll")).toContainText("appended at the end");
});

test("the history window is bordered and a cleared context shows its bar", async ({ page }) => {
  const s = { ...seedSession("Context", conversation(10, "ctx")), contextStart: 3 };
  await seedSessions(page, [s]);
  await signIn(page);
  await chatReady(page);
  const items = page.locator("#chat-scroll [class*='chat-message-item']");
  await expect(items).toHaveCount(10);
  const bordered = await items.evaluateAll((els) => els.map((e) => getComputedStyle(e).borderTopWidth === "2px"));
  expect(bordered).toEqual([false, false, false, false, false, false, true, true, true, true]);
  const bar = page.locator("#chat-scroll > div > [class*='clear-context']");
  await expect(bar).toHaveText("Context Cleared");
  // the bar stands right after the third message
  await expect.poll(() => bar.evaluate((el) => el.previousElementSibling?.textContent)).toContain("ctx 3:");
  // the replies slide in when drawn; the user's bubbles do not
  const animated = await bubbles(page).evaluateAll((els) =>
    els.map((e) => getComputedStyle(e).animationName.includes("slide-in")),
  );
  expect(animated).toEqual(Array.from({ length: 10 }, (_, i) => i % 2 === 1));
});
