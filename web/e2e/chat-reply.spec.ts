import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { bubbles, chatReady, input, lastBubble, send, storedSessions } from "./chat/chat-helpers";

const errorBlockOf = (text: string) => new RegExp(`"error": true[\\s\\S]*"message": ".*${text}`);

test.describe("chat replies", () => {
  test.beforeEach(async ({ page }) => {
    await signIn(page);
    await chatReady(page);
  });

  test("a typed message is sent with Enter and the reply streams in and finishes", async ({ page }) => {
    await expect(lastBubble(page)).toContainText("Hi! How can I help you?");
    await send(page, `::test:: slow {"pieces": 12, "intervalMs": 150, "text": "word"}`);
    await expect(input(page)).toHaveValue("");
    await expect(bubbles(page).nth(1)).toContainText("::test:: slow");
    // while it streams: the typing line, the Stop button, a partial text
    await expect(page.getByText("Typing…")).toBeVisible();
    await expect(page.getByRole("button", { name: "Stop" })).toBeVisible();
    await expect(lastBubble(page)).toContainText("word1");
    await expect(lastBubble(page)).not.toContainText("word12");
    // finished: the whole text, no typing line, Send back in place
    await expect(lastBubble(page)).toContainText("word12");
    await expect(page.getByText("Typing…")).toHaveCount(0);
    await expect(page.getByRole("button", { name: "Send" })).toBeDisabled();
    await expect(lastBubble(page).locator(".markdown-body, *").first()).toBeVisible();
  });

  test("Shift+Enter inserts a line break and blank text is not sent", async ({ page }) => {
    await input(page).fill("   ");
    await input(page).press("Enter");
    await expect(input(page)).toHaveValue("   ");
    await expect(bubbles(page)).toHaveCount(1);
    await input(page).fill("one");
    await input(page).press("Shift+Enter");
    await input(page).pressSequentially("two");
    await expect(input(page)).toHaveValue("one\ntwo");
  });

  test("the input bar's Stop ends a streaming reply with the stopped error block", async ({ page }) => {
    await send(page, `::test:: slow {"pieces": 40, "intervalMs": 150, "text": "bit"}`);
    await expect(lastBubble(page)).toContainText("bit1");
    await page.getByRole("button", { name: "Stop" }).click();
    await expect(lastBubble(page)).toContainText(errorBlockOf("aborted"));
    await expect(lastBubble(page)).not.toContainText("bit40");
    await expect(page.getByRole("button", { name: "Send" })).toBeVisible();
  });

  test("a bubble's hover Stop ends its reply, then Copy and Delete take its place", async ({ page }) => {
    await send(page, `::test:: slow {"pieces": 40, "intervalMs": 150, "text": "bit"}`);
    await expect(lastBubble(page)).toContainText("bit2");
    await lastBubble(page).locator("[class*='chat-message-item']").hover();
    await page.locator(".mantine-HoverCard-dropdown").getByText("Stop").click();
    await expect(lastBubble(page)).toContainText(errorBlockOf("aborted"));
    await lastBubble(page).locator("[class*='chat-message-item']").hover();
    const card = page.locator(".mantine-HoverCard-dropdown");
    await expect(card.getByText("Copy")).toBeVisible();
    await card.getByText("Delete").click();
    await expect(bubbles(page)).toHaveCount(2);
  });

  test.describe("failures end in the error block", () => {
    for (const [name, spec, expected] of [
      [
        "a 401 from the service",
        `status {"code": 401, "body": "Unauthorized"}`,
        "AI Service error \\(401\\): Unauthorized",
      ],
      ["a cut stream", `cut {"pieces": 3}`, ""],
      ["a stream whose backend process is killed", `killed {"pieces": 3}`, ""],
    ] as const) {
      test(name, async ({ page }) => {
        await send(page, `::test:: ${spec}`);
        await expect(lastBubble(page)).toContainText(errorBlockOf(expected));
        await expect(page.getByRole("button", { name: "Send" })).toBeVisible();
      });
    }
  });
});

test.describe("a reply cut off before its end", () => {
  test.beforeEach(async ({ page }) => {
    await signIn(page);
    await chatReady(page);
  });

  for (const [name, spec] of [
    ["by its connection", `cut {"pieces": 3, "intervalMs": 200}`],
    ["by its backend process stopping", `killed {"pieces": 3, "intervalMs": 200}`],
  ] as const) {
    test(`${name} fails with its text kept, and is never sent again`, async ({ page }) => {
      await send(page, `::test:: ${spec}`);
      await expect(lastBubble(page)).toContainText(errorBlockOf(""));
      await expect(lastBubble(page)).toContainText("part 1");
      const reply = (await storedSessions(page))[0].messages.at(-1);
      expect(reply).toMatchObject({ role: "assistant", isError: true, streaming: false });
      expect(reply?.content.startsWith("part 1 ")).toBe(true);

      // The next request's history holds the question, not the cut reply.
      await send(page, "::test:: echo");
      await expect(lastBubble(page)).toContainText('"messages"');
      const echoed = (await storedSessions(page))[0].messages.at(-1)?.content ?? "";
      const sent = (JSON.parse(echoed) as { messages: { content: string }[] }).messages.map((m) => m.content);
      expect(sent).toContain(`::test:: ${spec}`);
      expect(sent.join("\n")).not.toContain("part 1");
    });
  }
});

test("a reply that never stops growing is stopped past its bound; the question and what fit are kept", async ({
  page,
  context,
}) => {
  await signIn(page);
  await chatReady(page);
  const question = `::test:: endless {"pieceChars": 65536}`;
  await send(page, question);
  // Stopped as a Stop stops it, with the error at its end shown.
  const error = lastBubble(page).getByText(/"message": "The request was aborted: the reply was too long/);
  await error.scrollIntoViewIfNeeded();
  await expect(error).toBeInViewport();
  await expect(page.getByText("Typing…")).toHaveCount(0);
  await expect(page.getByRole("button", { name: "Send" })).toBeVisible();
  await expect(lastBubble(page)).toContainText("[piece 1] This reply never ends");
  // A reply that long cannot be kept, and the page says so rather than drop it silently.
  await expect(page.getByTestId("storage-notice")).toContainText("Recent changes are not being saved");
  // Storage holds the question, and of the reply what fitted when it was last written.
  const [session] = await storedSessions(page);
  const asked = session.messages.findIndex((m) => m.role === "user" && m.content === question);
  expect(asked).toBeGreaterThanOrEqual(0);
  for (const later of session.messages.slice(asked + 1)) {
    expect(later.role).toBe("assistant");
    expect(later.content === "loading..." || later.content.startsWith("[piece 1] ")).toBe(true);
  }

  // A crash now takes nothing that storage holds: the app opens again on the question.
  const crashed = page.waitForEvent("crash");
  void (await context.newCDPSession(page)).send("Page.crash").catch(() => {});
  await crashed;
  const next = await context.newPage();
  await next.goto("/chat");
  await chatReady(next);
  const kept = bubbles(next).filter({ hasText: question });
  await kept.scrollIntoViewIfNeeded();
  await expect(kept).toBeInViewport();
});

test("a stored API key the service refuses ends in the 401 error block", async ({ page }) => {
  await page.addInitScript(() => {
    if (!sessionStorage.getItem("key-set")) {
      localStorage.setItem(
        "access-control",
        JSON.stringify({ state: { APIToken: "not-a-key", aiServiceUrl: "" }, version: 1 }),
      );
      sessionStorage.setItem("key-set", "1");
    }
  });
  await signIn(page);
  await chatReady(page);
  await send(page, "hello");
  await expect(lastBubble(page)).toContainText(/AI Service error \(401\)/);
});
