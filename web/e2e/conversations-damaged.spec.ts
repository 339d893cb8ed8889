import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { bubbles, chatReady, send, storedSessions } from "./chat/chat-helpers";
import { conversation, seedSession } from "./chat/seed";
import { rows, storedDoc } from "./conversations/helpers";

/** Stores the entries once, before the first load of the page. */
async function seedEntries(page: import("@playwright/test").Page, entries: Record<string, string>) {
  await page.addInitScript((e) => {
    if (sessionStorage.getItem("damaged-seeded")) return;
    for (const [key, text] of Object.entries(e)) localStorage.setItem(key, text);
    sessionStorage.setItem("damaged-seeded", "1");
  }, entries);
}

const chatStore = (sessions: unknown[], activeSessionIndex: number) =>
  JSON.stringify({
    state: { sessions, activeSessionIndex, inputRef: null, scrollRef: null, lastUpdateTime: 0 },
    version: 3.1,
  });

test("a chat-store with a malformed message keeps every sound session and message, and puts the bad one aside", async ({
  page,
}) => {
  const alpha = seedSession("Alpha talk", conversation(3, "alpha"));
  const beta = seedSession("Beta talk", conversation(2, "beta"));
  // A null, and a sound message stored without its id.
  const { id: _lost, ...withoutId } = { ...alpha.messages[1], content: "stored without an id" };
  const damaged = { ...alpha, messages: [alpha.messages[0], null, withoutId, ...alpha.messages.slice(1)] };
  // An active index past the end as well.
  await seedEntries(page, { "chat-store": chatStore([damaged, beta], 7) });
  await signIn(page);
  await chatReady(page);

  await expect(rows(page)).toHaveCount(2);
  await expect(bubbles(page).last()).toContainText("beta 2");
  await rows(page).nth(0).getByRole("button").first().click();
  await expect(bubbles(page)).toHaveCount(4);
  await expect(page.locator("#chat-scroll")).toContainText("stored without an id");
  const sessions = await storedSessions(page);
  expect(sessions.map((s) => s.topic)).toEqual(["Alpha talk", "Beta talk"]);
  const contents = alpha.messages.map((m) => m.content);
  expect(sessions[0].messages.map((m) => m.content)).toEqual([
    contents[0],
    "stored without an id",
    ...contents.slice(1),
  ]);
  const backup = (await storedDoc(page, "chat-store-backup")) as { rejected?: unknown[] }[];
  expect(backup.flatMap((entry) => entry.rejected ?? [])).toContain(null);
});

test("a conversations document that cannot be read is told at once and kept as stored until the user chooses", async ({
  page,
}) => {
  const alpha = seedSession("Alpha talk", conversation(3, "alpha"));
  const whole = chatStore([alpha], 0);
  const cut = whole.slice(0, -40);
  await seedEntries(page, { "chat-store": cut });
  await signIn(page);
  await chatReady(page);
  const unreadable = page.getByTestId("unreadable-notice");
  await expect(unreadable).toBeVisible();
  await expect(unreadable).toBeInViewport();
  await expect(unreadable).toContainText("Your saved conversations could not be read");

  // The page works meanwhile, and writes nothing over the stored text.
  await send(page, "said before choosing");
  await expect(page.getByText("Typing…")).toHaveCount(0);
  expect(await page.evaluate(() => localStorage.getItem("chat-store"))).toBe(cut);

  // Its text leaves as it was stored.
  const { readFileSync } = await import("node:fs");
  const download = page.waitForEvent("download");
  await unreadable.getByRole("button", { name: "Export stored text" }).click();
  expect(readFileSync(await (await download).path(), "utf8")).toBe(cut);

  // Chosen: the text is kept aside and what the page holds is saved.
  await unreadable.getByRole("button", { name: "Set it aside and start saving" }).click();
  await expect(unreadable).toHaveCount(0);
  expect(await page.evaluate(() => localStorage.getItem("chat-store-backup"))).toBe(cut);
  await expect
    .poll(async () => (await storedSessions(page)).flatMap((s) => s.messages.map((m) => m.content)))
    .toContain("said before choosing");
  await page.reload();
  await chatReady(page);
  await expect(page.getByTestId("unreadable-notice")).toHaveCount(0);
  await expect(page.locator("#chat-scroll")).toContainText("said before choosing");
});

test.describe("one wrong-typed member costs that member, never the page", () => {
  const cases: ReadonlyArray<[string, Record<string, string>]> = [
    ["a numeric topic", { "chat-store": chatStore([{ ...seedSession("x", conversation(2, "kept")), topic: 42 }], 0) }],
    [
      "an object API key",
      { "access-control": JSON.stringify({ state: { APIToken: { key: 1 }, aiServiceUrl: "" }, version: 1 }) },
    ],
    ["a wrong-typed membership record", { membershipInfo: JSON.stringify({ userId: 7, email: ["a"], membership: 3 }) }],
    [
      "a wrong-typed settings member",
      {
        "app-config": JSON.stringify({
          state: { fontSize: "big", models: [null], submitKey: "Ctrl + Enter" },
          version: 3.9,
        }),
      },
    ],
  ];
  for (const [name, entries] of cases) {
    test(name, async ({ page }) => {
      await seedEntries(page, entries);
      await signIn(page);
      await chatReady(page);
      await expect(page.locator(".error")).toHaveCount(0);
      // The members that fit are kept: the settings' submit key still shows in the input.
      if (entries["app-config"])
        await expect(page.locator("#user-input")).toHaveAttribute("placeholder", /^Ctrl \+ Enter to send/);
      await page.reload();
      await chatReady(page);
      await expect(page.locator(".error")).toHaveCount(0);
    });
  }
});

test.describe("a large rejected document", () => {
  // The error screen is reached through a page module that fails to load, which a service worker
  // serving it from its cache would hide.
  test.use({ serviceWorkers: "block" });

  test("a rejected 3 MB conversation document is set aside whole, saving goes on, and both exports carry it", async ({
    page,
  }) => {
    const archived = seedSession(
      "Archived talk",
      Array.from({ length: 30 }, (_, i) => ({
        role: "user" as const,
        content: `archived ${i} ${"x".repeat(100_000)}`,
      })),
    );
    // Written by another version of the app: this one cannot read it, and a copy of it would not fit beside it.
    const original = JSON.stringify({ state: { sessions: [archived], activeSessionIndex: 0 }, version: 4 });
    expect(original.length).toBeGreaterThan(3_000_000);
    await seedEntries(page, { "chat-store": original });
    await signIn(page);
    await chatReady(page);
    await page.getByTestId("unreadable-notice").getByRole("button", { name: "Set it aside and start saving" }).click();
    await send(page, "said after the set-aside");
    await expect(page.getByText("Typing…")).toHaveCount(0);
    await expect(page.getByTestId("storage-notice")).toHaveCount(0);
    await expect
      .poll(async () => (await storedSessions(page)).flatMap((s) => s.messages.map((m) => m.content)))
      .toContain("said after the set-aside");
    expect(await page.evaluate((text) => localStorage.getItem("chat-store-backup") === text, original)).toBe(true);
    await page.reload();
    await chatReady(page);
    await expect(page.locator("#chat-scroll")).toContainText("said after the set-aside");

    const { readFileSync } = await import("node:fs");
    const topicsIn = (value: unknown) =>
      (value as { state: { sessions: { topic: string }[] } }).state.sessions.map((s) => s.topic);
    // The storage notice's export, once storage refuses every write.
    await page.evaluate(() => {
      Storage.prototype.setItem = function () {
        throw new DOMException("full", "QuotaExceededError");
      };
    });
    await send(page, "kept only in memory");
    await expect(page.getByTestId("storage-notice")).toBeVisible();
    const exported = page.waitForEvent("download");
    await page.getByTestId("storage-notice").getByRole("button", { name: "Export conversations" }).click();
    const file = JSON.parse(readFileSync(await (await exported).path(), "utf8")) as {
      setAside: Record<string, unknown>;
    };
    expect(topicsIn(file.setAside["chat-store-backup"])).toEqual(["Archived talk"]);

    // The error screen's "Backup data".
    await page.route(/\/assets\/Settings[^/]*\.js$/, (route) => route.abort());
    await page.goto("/settings");
    await expect(page.locator(".error")).toBeVisible();
    const backup = page.waitForEvent("download");
    await page.getByRole("button", { name: "Backup data" }).click();
    const saved = JSON.parse(readFileSync(await (await backup).path(), "utf8")) as Record<string, unknown>;
    expect(topicsIn(saved["chat-store-backup"])).toEqual(["Archived talk"]);
  });
});
