import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { chatReady, lastBubble, send, storedSessions } from "./chat/chat-helpers";
import { seedSession, seedSessions } from "./chat/seed";
import { rows } from "./conversations/helpers";
import { openSettings, presetDocument, settingsRow } from "./settings/settings-helpers";

const notice = (page: import("@playwright/test").Page) => page.getByTestId("storage-notice");

test("full storage is never silent, and deleting an old session saves what stayed in memory", async ({ page }) => {
  const archive = seedSession(
    "Old archive",
    [{ role: "user", content: "x".repeat(20_000) }],
    Date.now() - 30 * 86_400_000,
  );
  const current = seedSession("Current talk", [{ role: "assistant", content: "Hi! How can I help you?" }]);
  await seedSessions(page, [archive, current], 1);
  await signIn(page);
  await chatReady(page);
  // Storage takes the session document only up to about 1 000 characters more than it holds now,
  // as a full quota does.
  await page.evaluate(() => {
    const limit = (localStorage.getItem("chat-store") ?? "").length + 1000;
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (key: string, value: string) {
      if (key === "chat-store" && value.length > limit)
        throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
      setItem.call(this, key, value);
    };
  });
  await expect(notice(page)).toHaveCount(0);

  await send(page, `::test:: slow {"pieces": 60, "intervalMs": 30, "text": "a piece of the reply, "}`);
  await expect(notice(page)).toBeVisible();
  await expect(notice(page)).toContainText("Recent changes are not being saved");
  // What is in memory stays whole.
  await expect(lastBubble(page)).toContainText("a piece of the reply, 60");
  await expect(page.getByText("Typing…")).toHaveCount(0);
  await expect(notice(page)).toBeVisible();
  expect((await storedSessions(page))[1].messages.at(-1)?.content ?? "").not.toContain("a piece of the reply, 60");

  await notice(page).getByRole("button", { name: "Delete oldest conversation" }).click();
  await page.locator(".modal-mode").getByRole("button", { name: "Confirm" }).click();
  await expect(notice(page)).toHaveCount(0);
  await expect(rows(page)).toHaveCount(1);
  const [talk] = await storedSessions(page);
  expect(talk.topic).toBe("Current talk");
  expect(talk.messages.at(-1)).toMatchObject({
    streaming: false,
    content: expect.stringContaining("a piece of the reply, 60"),
  });
  await page.reload();
  await chatReady(page);
  await expect(lastBubble(page)).toContainText("a piece of the reply, 60");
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

test("the notice lies above an open dialog, its buttons within reach, and its export holds prompts and modes too", async ({
  page,
}) => {
  const mode = {
    id: "u-mode-1",
    name: "My stored mode",
    avatar: "gpt-bot",
    context: [],
    useGlobalConfig: true,
    lang: "en",
  };
  await presetDocument(
    page,
    "mode-store",
    JSON.stringify({ state: { modes: { [mode.id]: mode }, lastUpdateTime: 0 }, version: 3.1 }),
  );
  await openSettings(page);
  await settingsRow(page, "Prompt List").getByRole("button", { name: "Edit" }).click();
  const list = page.getByRole("dialog").filter({ hasText: "Prompt List" });
  await list.getByRole("button", { name: "Add One" }).click();
  const edit = page.getByRole("dialog").filter({ hasText: "Edit Prompt" });
  await edit.locator("input").fill("Kept only in this window");
  // From now on storage takes nothing.
  await page.evaluate(() => {
    Storage.prototype.setItem = function () {
      throw new DOMException("full", "QuotaExceededError");
    };
  });
  await edit.getByRole("button", { name: "Confirm" }).click();
  await expect(list).toBeVisible();
  await expect(notice(page)).toBeVisible();
  await expect(notice(page)).toBeInViewport();

  // A click reaches the notice through the dialog's backdrop, and the dialog leaves it the focus.
  const exportButton = notice(page).getByRole("button", { name: "Export conversations, modes and prompts" });
  const download = page.waitForEvent("download");
  await exportButton.click();
  await expect(exportButton).toBeFocused();
  await expect(list).toBeVisible();
  const { readFileSync } = await import("node:fs");
  const file = JSON.parse(readFileSync(await (await download).path(), "utf8")) as {
    documents: Record<
      string,
      { state: { modes?: Record<string, { name: string }>; prompts?: Record<string, { title: string }> } }
    >;
  };
  expect(Object.values(file.documents["prompt-store"].state.prompts ?? {}).map((p) => p.title)).toContain(
    "Kept only in this window",
  );
  expect(Object.values(file.documents["mode-store"].state.modes ?? {}).map((m) => m.name)).toEqual(["My stored mode"]);
});
