import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { chatReady, lastBubble, send, storedSessions } from "./chat/chat-helpers";
import { conversation, seedSession, seedSessions } from "./chat/seed";
import { rows } from "./conversations/helpers";

const FROM_OTHER = "written in the other copy";

// What the stale copy does after the other copy has added a session; and what it leaves stored.
const actions: ReadonlyArray<[string, (page: Page) => Promise<void>, (sessions: Awaited<ReturnType<typeof storedSessions>>) => void]> = [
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
      // Away from the end of the list, which is what the page stores as the user's own scroll.
      await page.locator("#chat-scroll").hover();
      await page.mouse.wheel(0, 150);
      await expect.poll(async () => (await page.evaluate(() => JSON.parse(localStorage.getItem("chat-store")!).state.sessions[0].hasUserScrolled))).toBe(true);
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
      await expect.poll(async () => (await storedSessions(other)).find((s) => s.id === added.id)?.messages.length).toBe(added.messages.length);
      check(await storedSessions(other));
    });
  }
});
