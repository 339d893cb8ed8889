// Two open copies of the app that write within a few milliseconds of each other: neither write
// may remove what the other copy added and had not seen yet. Each round starts both actions at
// agreed times, 0 to 10 ms apart, in either order.
import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { chatReady, input, storedSessions } from "./chat/chat-helpers";
import { conversation, seedSession, seedSessions } from "./chat/seed";
import { rows } from "./conversations/helpers";

const ROUNDS = 50;

type Act = "new-chat" | "send" | { select: number };

// Runs the act at the given wall-clock time (both pages share the machine's clock) through the
// same controls a user clicks; returns once it is scheduled.
async function actAt(page: Page, at: number, act: Act): Promise<void> {
  await page.evaluate(
    ({ at, act }) => {
      const run = () => {
        if (act === "new-chat") document.querySelector<HTMLElement>('button[aria-label="New Chat"]')!.click();
        else if (act === "send") document.querySelector<HTMLElement>('button[aria-label="Send"]')!.click();
        else {
          const rows = document.querySelectorAll<HTMLElement>('[data-testid="chat-item"] > button:first-of-type');
          rows[act.select].click();
        }
      };
      setTimeout(run, Math.max(0, at - Date.now()));
    },
    { at, act },
  );
}

// The sessions a page lists, by id, and the one it shows selected: what it holds in memory.
const listed = (page: Page) =>
  page.evaluate(() =>
    Array.from(document.querySelectorAll('[data-testid="chat-item"]')).map(
      (row) => row.getAttribute("data-rfd-draggable-id") ?? "",
    ),
  );
const selected = (page: Page) =>
  page.evaluate(
    () =>
      document.querySelector('[data-testid="chat-item"][class*="selected"]')?.getAttribute("data-rfd-draggable-id") ??
      "",
  );
const storedIds = async (page: Page) => (await storedSessions(page)).map((s) => s.id);
const same = (x: string[], y: string[]) => JSON.stringify(x) === JSON.stringify(y);

test("two copies writing at once never drop each other's new sessions or sent messages", async ({ page, context }) => {
  test.setTimeout(600_000);
  await seedSessions(page, [
    seedSession("Alpha talk", conversation(2, "alpha")),
    seedSession("Beta talk", conversation(2, "beta")),
  ]);
  await signIn(page);
  await chatReady(page);
  const other = await context.newPage();
  await other.goto("/chat");
  await chatReady(other);
  const [a, b] = [page, other];

  const lostSessions: string[] = [];
  const lostMessages: string[] = [];
  const disagree: string[] = [];
  for (let round = 0; round < ROUNDS; round++) {
    const offset = round % 11;
    const [first, second] = round % 2 === 0 ? [a, b] : [b, a];

    // Both start a new conversation.
    const before = new Set(await storedIds(a));
    const at = Date.now() + 150;
    await Promise.all([actAt(first, at, "new-chat"), actAt(second, at + offset, "new-chat")]);
    const created = async () => [await selected(a), await selected(b)].filter((id) => id && !before.has(id));
    await expect.poll(async () => (await created()).length).toBe(2);
    const made = await created();
    // Settled: both copies list what is stored.
    const settled = async () => {
      const ids = await storedIds(a);
      return same(ids, await listed(a)) && same(ids, await listed(b));
    };
    await expect
      .poll(settled)
      .toBe(true)
      .catch(() => {});
    if (!(await settled())) {
      disagree.push(
        `round ${round} (${offset} ms): stored ${await storedIds(a)}; A lists ${await listed(a)}; B lists ${await listed(b)}`,
      );
      break;
    }
    const after = new Set(await storedIds(a));
    const gone = made.filter((id) => !after.has(id)).length;
    if (gone > 0) lostSessions.push(`round ${round} (${offset} ms): ${gone} of 2 new sessions lost`);

    // A sends in its conversation while B selects another one.
    const question = `question of round ${round}`;
    await input(a).fill(question);
    const sessionOfA = await selected(a);
    const count = (await rows(b).count()) - 1;
    const at2 = Date.now() + 150;
    const selectAct: Act = { select: round % count };
    await Promise.all(
      round % 2 === 0
        ? [actAt(a, at2, "send"), actAt(b, at2 + offset, selectAct)]
        : [actAt(b, at2, selectAct), actAt(a, at2 + offset, "send")],
    );
    await expect(a.getByText("Typing…")).toHaveCount(0);
    await expect(input(a)).toHaveValue("");
    await expect
      .poll(async () => (await storedSessions(a)).find((s) => s.id === sessionOfA)?.messages.at(-1)?.streaming)
      .toBe(false);
    const stored = (await storedSessions(a)).find((s) => s.id === sessionOfA);
    const onScreen = await a.locator("#chat-scroll").textContent();
    if (!stored?.messages.some((m) => m.content === question))
      lostMessages.push(`round ${round} (${offset} ms): the question is not stored`);
    else if (!onScreen?.includes(question))
      lostMessages.push(`round ${round} (${offset} ms): the question is gone from the screen`);
  }
  expect(disagree, disagree.join("\n")).toEqual([]);
  expect(lostSessions, lostSessions.join("\n")).toEqual([]);
  expect(lostMessages, lostMessages.join("\n")).toEqual([]);
  // The other copy ends with every session, and shows the last question where it was asked.
  const ids = await storedIds(a);
  await expect.poll(async () => same(await listed(b), ids)).toBe(true);
  const lastAsked = await selected(a);
  await b.bringToFront();
  await b.locator(`[data-rfd-draggable-id="${lastAsked}"] > button:first-of-type`).click();
  await expect(b.locator("#chat-scroll")).toContainText(`question of round ${ROUNDS - 1}`);
});
