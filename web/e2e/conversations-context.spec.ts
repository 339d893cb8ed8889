import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { chatReady, lastBubble, send, storedSessions } from "./chat/chat-helpers";

test("a message sent while a reply streams carries neither its partial text nor its placeholder", async ({ page }) => {
  await signIn(page);
  await chatReady(page);
  await send(page, `::test:: slow {"pieces": 30, "intervalMs": 150, "text": "partbit"}`);
  await expect(lastBubble(page)).toContainText("partbit2");
  // The echo answers with the messages it received.
  await send(page, "::test:: echo");
  await expect.poll(async () => (await storedSessions(page))[0].messages.at(-1)?.content ?? "").toContain('"role"');
  const echoed = (
    JSON.parse((await storedSessions(page))[0].messages.at(-1)!.content) as {
      messages: { role: string; content: string }[];
    }
  ).messages;
  expect(echoed.map((m) => m.content)).not.toContainEqual(expect.stringContaining("partbit1"));
  expect(echoed.map((m) => m.content)).not.toContain("loading...");
  expect(echoed.at(-1)).toEqual({ role: "user", content: "::test:: echo" });
  expect(echoed.filter((m) => m.role === "user").map((m) => m.content)).toContain(
    `::test:: slow {"pieces": 30, "intervalMs": 150, "text": "partbit"}`,
  );
});

test.describe("a reply the page left behind", () => {
  // How the page went away, and when: killed (nothing of it runs on, nothing more is written) or
  // reloaded, while the reply streamed or before its first piece came.
  const streamed = {
    ask: `::test:: slow {"pieces": 40, "intervalMs": 150, "text": "cutbit"}`,
    got: "cutbit2",
    sent: true,
  };
  const unstarted = { ask: `::test:: late-headers {"delayMs": 30000}`, got: "loading...", sent: false };
  const cases = [
    { how: "killed while it streamed", kill: true, ...streamed },
    { how: "killed before its first piece", kill: true, ...unstarted },
    { how: "reloaded while it streamed", kill: false, ...streamed },
  ];
  for (const c of cases) {
    test(`is stopped, as Stop leaves it, once the page was ${c.how}`, async ({ page, context }) => {
      await signIn(page);
      await chatReady(page);
      await send(page, c.ask);
      await expect.poll(async () => (await storedSessions(page))[0].messages.at(-1)?.content ?? "").toContain(c.got);
      let view = page;
      if (c.kill) {
        // A killed page writes nothing more: what storage holds now is all the next page finds.
        await page.evaluate(() => {
          Storage.prototype.setItem = () => {};
        });
        await page.close();
        view = await context.newPage();
        await view.goto("/chat");
      } else {
        await page.reload();
      }
      await chatReady(view);

      await expect(lastBubble(view)).toContainText(c.got);
      await expect(lastBubble(view)).toContainText(/aborted/);
      await expect(view.getByText("Typing…")).toHaveCount(0);
      const [talk] = await storedSessions(view);
      expect(talk.messages.at(-1)).toMatchObject({ role: "assistant", streaming: false });
      expect(talk.messages.at(-1)?.isError).toBeUndefined();
      // Copy and Delete, as after a Stop by hand, rather than a Stop that has nothing left to stop.
      await lastBubble(view).getByText(c.got).hover();
      await expect(view.getByRole("button", { name: "Copy", exact: true })).toBeVisible();

      await send(view, "::test:: echo");
      await expect.poll(async () => (await storedSessions(view))[0].messages.at(-1)?.content ?? "").toContain('"role"');
      const echoed = (
        JSON.parse((await storedSessions(view))[0].messages.at(-1)!.content) as {
          messages: { role: string; content: string }[];
        }
      ).messages;
      const answers = echoed.filter((m) => m.role === "assistant").map((m) => m.content);
      expect(answers.filter((a) => a.startsWith("loading..."))).toEqual([]);
      expect(answers.some((a) => a.includes(c.got))).toBe(c.sent);
    });
  }
});
