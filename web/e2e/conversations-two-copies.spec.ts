import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { chatReady, lastBubble, send, storedSessions } from "./chat/chat-helpers";
import { conversation, seedSession, seedSessions } from "./chat/seed";
import { rows } from "./conversations/helpers";
import { frameReady } from "./app-helpers";
import { openSettings, settingsRow } from "./settings/settings-helpers";

const FROM_OTHER = "written in the other copy";

// What the stale copy does after the other copy has added a session; and what it leaves stored.
const actions: ReadonlyArray<
  [string, (page: Page) => Promise<void>, (sessions: Awaited<ReturnType<typeof storedSessions>>) => void]
> = [
  [
    "selects another session",
    async (page) => {
      await rows(page).nth(1).getByRole("button").first().click();
      await expect(lastBubble(page)).toContainText("beta 2");
    },
    () => {},
  ],
  [
    "scrolls its messages",
    async (page) => {
      // Up, away from the end the conversation opens on: what the page stores as the user's own scroll.
      await page.locator("#chat-scroll").hover();
      await page.mouse.wheel(0, -150);
      await expect
        .poll(
          async () =>
            await page.evaluate(
              () => JSON.parse(localStorage.getItem("chat-store")!).state.sessions[0].hasUserScrolled,
            ),
        )
        .toBe(true);
    },
    () => {},
  ],
  [
    "sends a message",
    async (page) => {
      await send(page, "written in the stale copy");
      await expect(page.getByText("Typing…")).toHaveCount(0);
      await expect.poll(async () => (await storedSessions(page))[0].messages.at(-1)?.streaming).toBe(false);
    },
    (sessions) => expect(sessions[0].messages.map((m) => m.content)).toContain("written in the stale copy"),
  ],
  [
    "deletes a session",
    async (page) => {
      await rows(page).nth(2).getByRole("button", { name: "Session menu" }).click();
      await page.getByRole("menuitem", { name: "Delete" }).click();
      await page.getByRole("button", { name: "Confirm" }).click();
      await expect(rows(page)).toHaveCount(3);
    },
    (sessions) => expect(sessions.map((s) => s.topic)).not.toContain("Gamma talk"),
  ],
];

test.describe("two open copies of the app never undo each other's work", () => {
  for (const [label, act, check] of actions) {
    test(`the copy opened first ${label}, and the other copy's new session stays`, async ({ page, context }) => {
      await seedSessions(page, [
        seedSession("Alpha talk", conversation(30, "alpha")),
        seedSession("Beta talk", conversation(2, "beta")),
        seedSession("Gamma talk", conversation(2, "gamma")),
      ]);
      await signIn(page);
      await chatReady(page);

      // The other copy starts a conversation from the home page's question and gets an answer.
      const other = await context.newPage();
      await other.goto(`/chat?q=${encodeURIComponent(FROM_OTHER)}`);
      await expect(rows(other)).toHaveCount(4);
      await send(other, "and asked again in the other copy");
      await expect(other.getByText("Typing…")).toHaveCount(0);
      await expect.poll(async () => (await storedSessions(other))[3]?.messages.at(-1)?.streaming).toBe(false);
      const added = (await storedSessions(other))[3];
      expect(added.messages.map((m) => m.content)).toContain(FROM_OTHER);

      // The first copy shows it too, then acts.
      await expect(rows(page)).toHaveCount(4);
      await act(page);
      const afterAct = await storedSessions(page);
      expect(afterAct.find((s) => s.id === added.id)?.messages).toEqual(added.messages);
      check(afterAct);

      // And the other copy, acting again, keeps what the first one did.
      await other.bringToFront();
      await rows(other).nth(1).getByRole("button").first().click();
      await expect(rows(other).nth(1)).toHaveClass(/chat-item-selected/);
      await expect
        .poll(async () => (await storedSessions(other)).find((s) => s.id === added.id)?.messages.length)
        .toBe(added.messages.length);
      check(await storedSessions(other));
    });
  }
});

test("a copy opened while the other copy runs a reply follows it, and the finished reply stays whole in both", async ({
  page,
  context,
}) => {
  // A reply that pauses after its first part: the copy that runs it has written all it has.
  const chunks = ['0:"first part, "\n', '0:"second part"\n'];
  const lastStored = async (p: Page) => (await storedSessions(p))[0]?.messages.at(-1);
  await seedSessions(page, [
    seedSession("Alpha talk", conversation(2, "alpha")),
    seedSession("Beta talk", conversation(2, "beta")),
  ]);
  await signIn(page);
  await chatReady(page);
  await send(page, `::test:: raw ${JSON.stringify({ chunks, delayMs: 12_000 })}`);
  await expect.poll(async () => (await lastStored(page))?.content).toBe("first part, ");
  expect((await lastStored(page))?.streaming).toBe(true);

  const later = await context.newPage();
  await later.goto("/chat");
  await chatReady(later);
  // The later copy shows the reply as the first copy has it, still coming; the first copy never
  // shows its own reply stopped.
  await expect(lastBubble(later)).toContainText("Typing…");
  await expect(lastBubble(later)).toBeInViewport();
  await expect(lastBubble(later)).toContainText("first part");
  await expect(lastBubble(later)).not.toContainText("second part");
  await expect(lastBubble(later)).not.toContainText("aborted");
  await expect(lastBubble(page)).toContainText("Typing…");
  await expect(lastBubble(page)).not.toContainText("aborted");

  // Each part comes after the pause, and so does the end.
  await expect(lastBubble(page)).toContainText("second part");
  await expect(page.getByText("Typing…")).toHaveCount(0);
  await expect(lastBubble(later)).toContainText("first part, second part");
  await expect(later.getByText("Typing…")).toHaveCount(0);

  // The later copy writes (it selects another session), then the first one does.
  const whole = { role: "assistant", streaming: false, content: "first part, second part" };
  await rows(later).nth(1).getByRole("button").first().click();
  await expect(lastBubble(later)).toContainText("beta 2");
  expect(await lastStored(later)).toMatchObject(whole);
  await page.bringToFront();
  await rows(page).nth(1).getByRole("button").first().click();
  await expect(lastBubble(page)).toContainText("beta 2");
  await rows(page).nth(0).getByRole("button").first().click();
  await expect(lastBubble(page)).toHaveText(/first part, second part/);
  await expect(lastBubble(page)).not.toContainText("aborted");
  await later.bringToFront();
  await rows(later).nth(0).getByRole("button").first().click();
  await expect(lastBubble(later)).toContainText("first part, second part");
  await expect(lastBubble(later)).not.toContainText("aborted");
  const stored = await lastStored(later);
  expect(stored).toMatchObject(whole);
  expect(stored?.isError).toBeUndefined();
});

test("a conversation deleted in one copy while the other streams its reply stays deleted, and its Revert brings the reply back as it ended", async ({
  page,
  context,
}) => {
  // Both copies run on the test's clock (one for the browser's pages). It is held from the moment
  // the streaming copy shows a piece it has not written yet (it writes pieces together, at most
  // every two seconds), so that the deleting copy has not seen it, until the Revert: the undo is
  // still offered whenever the reply ends.
  await page.clock.install();
  await seedSessions(page, [
    seedSession("Alpha talk", conversation(2, "alpha")),
    seedSession("Beta talk", conversation(2, "beta")),
  ]);
  await signIn(page);
  await chatReady(page);
  const deleting = await context.newPage();
  await deleting.goto("/chat");
  await chatReady(deleting);
  const bits = (text: string | null | undefined) => text?.match(/bit\d+/g)?.length ?? 0;
  const storedReply = async () => (await storedSessions(page))[1]?.messages.at(-1)?.content;

  await rows(page).nth(1).getByRole("button").first().click();
  await expect(lastBubble(page)).toContainText("beta 2");
  await send(page, `::test:: slow {"pieces": 30, "intervalMs": 400, "text": "bit"}`);
  const stop = page.getByRole("button", { name: "Stop", exact: true });
  await expect(stop).toBeVisible();
  // The deleting copy shows the reply coming in, as far as the streaming copy has written it.
  await rows(deleting).nth(1).getByRole("button").first().click();
  await expect(lastBubble(deleting)).toContainText("bit1");
  await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1000);
  await expect
    .poll(async () => {
      await page.clock.runFor(50);
      return bits(await lastBubble(page).textContent()) > bits(await storedReply());
    })
    .toBe(true);

  await deleting.keyboard.press("Escape");
  await expect(rows(deleting)).toHaveCount(1);
  const revert = deleting.getByRole("button", { name: "Revert" });
  await expect(revert).toBeInViewport();

  // The reply runs out in the streaming copy; the deletion holds there, in storage, and here.
  await expect(stop).toHaveCount(0);
  await expect(rows(page)).toHaveCount(1);
  await expect(rows(page)).toContainText("Alpha talk");
  expect((await storedSessions(page)).map((s) => s.topic)).toEqual(["Alpha talk"]);
  await expect(rows(deleting)).toHaveCount(1);

  // The Revert brings it back in both copies, with the reply as it ended in the streaming one.
  await revert.click();
  await page.clock.resume();
  const whole = Array.from({ length: 30 }, (_, i) => `bit${i + 1}`).join(" ");
  for (const copy of [deleting, page]) {
    await expect(rows(copy)).toHaveCount(2);
    await rows(copy).filter({ hasText: "Beta talk" }).getByRole("button").first().click();
    await expect(lastBubble(copy)).toContainText(whole);
    await expect(copy.getByText("Typing…")).toHaveCount(0);
  }
  await expect
    .poll(async () => (await storedSessions(page)).find((s) => s.topic === "Beta talk")?.messages.at(-1))
    .toMatchObject({ role: "assistant", streaming: false, content: expect.stringContaining(whole) });
});

test("Clear All Data in one copy: the other says so before it starts again, and one first session results", async ({
  page,
  context,
}) => {
  await seedSessions(page, [seedSession("Alpha talk", conversation(2, "alpha"))]);
  await signIn(page);
  await chatReady(page);
  const other = await context.newPage();
  await other.goto("/chat");
  await chatReady(other);
  await send(other, `::test:: slow {"pieces": 30, "intervalMs": 400, "text": "bit"}`);
  await expect(lastBubble(other)).toContainText("bit1");

  await openSettings(page);
  await settingsRow(page, "Clear All Data").getByRole("button").click();
  await Promise.all([
    page.waitForEvent("load"),
    page.getByRole("dialog").getByRole("button", { name: "Confirm" }).click(),
  ]);
  await frameReady(page);
  await expect.poll(async () => (await storedSessions(page)).length).toBe(1);
  const [first] = await storedSessions(page);

  // The other copy says why before it starts again, and still shows what it showed.
  const notice = other.getByTestId("cleared-notice");
  await expect(notice).toBeInViewport();
  await expect(notice).toContainText("All data was cleared in another window");
  await expect(lastBubble(other)).toContainText("bit1");
  await Promise.all([other.waitForEvent("load"), notice.getByRole("button", { name: "Start again" }).click()]);
  await frameReady(other);
  await expect(other.getByTestId("cleared-notice")).toHaveCount(0);
  // It starts from what the clearing copy stored: one first session, in both.
  expect((await storedSessions(other)).map((s) => s.id)).toEqual([first.id]);
  expect((await storedSessions(page)).map((s) => s.id)).toEqual([first.id]);
});
