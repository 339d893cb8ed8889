import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { chatReady, lastBubble, send, storedSessions } from "./chat/chat-helpers";
import { seedSession } from "./chat/seed";
import { rows } from "./conversations/helpers";

const QUOTA_CHARS = 5_242_880;
const notice = (page: import("@playwright/test").Page) => page.getByTestId("storage-notice");

test("full storage is never silent, and deleting an old session saves what stayed in memory", async ({ page }) => {
  await signIn(page);
  await chatReady(page);
  // An old archive that leaves about 3 000 characters of room.
  const archive = seedSession("Old archive", [{ role: "user", content: "" }], Date.now() - 30 * 86_400_000);
  const current = seedSession("Current talk", [{ role: "assistant", content: "Hi! How can I help you?" }]);
  await page.evaluate(
    ({ archive, current, quota }) => {
      const doc = (filler: string) =>
        JSON.stringify({
          state: { sessions: [{ ...archive, messages: [{ ...archive.messages[0], content: filler }] }, current], activeSessionIndex: 1, inputRef: null, scrollRef: null, lastUpdateTime: 0 },
          version: 3.1,
        });
      localStorage.removeItem("chat-store");
      // The request's token comes from the stored key, not from the sign-in library, which stalls
      // once storage is this full (a fault of its own).
      const token = localStorage.getItem("supabase_auth_token") ?? "";
      localStorage.setItem("access-control", JSON.stringify({ state: { APIToken: token, aiServiceUrl: "" }, version: 1 }));
      let used = 0;
      for (let i = 0; i < localStorage.length; i++) used += localStorage.key(i)!.length + localStorage.getItem(localStorage.key(i)!)!.length;
      const room = quota - used - "chat-store".length - doc("").length - 3000;
      localStorage.setItem("chat-store", doc("x".repeat(room)));
    },
    { archive, current, quota: QUOTA_CHARS },
  );
  await page.reload();
  await chatReady(page);
  await expect(notice(page)).toHaveCount(0);

  await send(page, `::test:: slow {"pieces": 150, "intervalMs": 25, "text": "a piece of the reply, "}`);
  await expect(notice(page)).toBeVisible();
  await expect(notice(page)).toContainText("Recent changes are not being saved");
  // What is in memory stays whole.
  await expect(lastBubble(page)).toContainText("a piece of the reply, 150");
  await expect(page.getByText("Typing…")).toHaveCount(0);
  await expect(notice(page)).toBeVisible();

  await notice(page).getByRole("button", { name: "Delete oldest conversation" }).click();
  await page.locator(".modal-mode").getByRole("button", { name: "Confirm" }).click();
  await expect(notice(page)).toHaveCount(0);
  await expect(rows(page)).toHaveCount(1);
  const [talk] = await storedSessions(page);
  expect(talk.topic).toBe("Current talk");
  expect(talk.messages.at(-1)).toMatchObject({ streaming: false, content: expect.stringContaining("a piece of the reply, 150") });
  await page.reload();
  await chatReady(page);
  await expect(lastBubble(page)).toContainText("a piece of the reply, 150");
});

test("the notice's export downloads every conversation held in memory", async ({ page }) => {
  await signIn(page);
  await chatReady(page);
  // Storage refuses every write from now on.
  await page.evaluate(() => {
    Storage.prototype.setItem = function () {
      throw new DOMException("full", "QuotaExceededError");
    };
  });
  await send(page, "kept only in memory");
  await expect(notice(page)).toBeVisible();
  const download = page.waitForEvent("download");
  await notice(page).getByRole("button", { name: "Export conversations" }).click();
  const file = await (await download).path();
  const { readFileSync } = await import("node:fs");
  const doc = JSON.parse(readFileSync(file, "utf8")) as { state: { sessions: { messages: { content: string }[] }[] } };
  expect(doc.state.sessions.flatMap((s) => s.messages.map((m) => m.content))).toContain("kept only in memory");
});
