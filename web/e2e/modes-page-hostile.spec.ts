// Modes files and stored documents from anywhere: nothing in them may break the page, now or
// after a reload, and what was kept must still work in a conversation.
import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { bubbles, chatReady, send } from "./chat/chat-helpers";
import { card, importFile, nextChatRequest, openModesPage, pageErrors, storedModes } from "./modes/modes-helpers";

const HOSTILE_FILES: { label: string; file: unknown; notice: string; kept: string }[] = [
  {
    label: "an avatar that is a number",
    file: [{ name: "Number avatar", avatar: 128512 }],
    notice: "Imported 1 mode.",
    kept: "Number avatar",
  },
  {
    label: 'the avatar "constructor"',
    file: [{ name: "Constructor avatar", avatar: "constructor" }],
    notice: "Imported 1 mode.",
    kept: "Constructor avatar",
  },
  {
    label: 'the avatar "__proto__"',
    file: { name: "Proto avatar", avatar: "__proto__" },
    notice: "Imported 1 mode.",
    kept: "Proto avatar",
  },
  {
    label: "a name that is an object",
    file: [{ name: { first: "x" }, avatar: "1f600" }, { name: "Kept beside it" }],
    notice: "Imported 1 mode; skipped 1 entry.",
    kept: "Kept beside it",
  },
  {
    label: "handlers given as text",
    file: [{ name: "Text handlers", onActivate: "boom", onNewMessage: "boom" }],
    notice: "Imported 1 mode.",
    kept: "Text handlers",
  },
  {
    label: "a context that is not a list",
    file: [{ name: "Bad context", context: "hello" }],
    notice: "Imported 1 mode.",
    kept: "Bad context",
  },
  {
    label: "seeds of unknown roles and contents",
    file: [
      {
        name: "Odd seeds",
        context: [
          { role: "tool", content: "x" },
          { role: "user", content: { a: 1 } },
          { role: "system", content: "Be brief." },
        ],
      },
    ],
    notice: "Imported 1 mode.",
    kept: "Odd seeds",
  },
  {
    label: "a built-in mark",
    file: [{ name: "Claims built-in", builtin: true, id: "Writer" }],
    notice: "Imported 1 mode.",
    kept: "Claims built-in",
  },
];

test.describe("hostile modes files", () => {
  // Each case signs in and loads the page anew; on a busy machine that alone takes a while.
  test.beforeEach(async ({ page }) => {
    await signIn(page);
    await chatReady(page);
  });

  for (const { label, file, notice, kept } of HOSTILE_FILES) {
    test(`${label}: imported, deletable, and a conversation in it works, also after a reload`, async ({ page }) => {
      const errors = pageErrors(page);
      await openModesPage(page);
      await importFile(page, JSON.stringify(file));
      await expect(page.getByText(notice)).toBeVisible();
      await expect(card(page, kept).getByRole("button", { name: "Delete", exact: true })).toBeVisible();

      await page.reload();
      await expect(card(page, kept)).toBeVisible();
      await card(page, kept).getByRole("button", { name: "Chat" }).click();
      await expect(page).toHaveURL(/\/chat$/);
      await expect(page.getByTestId("chat-item").filter({ hasText: kept })).toBeVisible();
      const sent = nextChatRequest(page);
      await send(page, "still working?");
      const request = await sent;
      expect(request.messages.at(-1)).toEqual({ role: "user", content: "still working?" });
      await expect(bubbles(page).last()).toContainText("You asked:");

      await page.reload();
      await chatReady(page);
      await expect(page.getByTestId("chat-item").filter({ hasText: kept })).toBeVisible();
      expect(errors).toEqual([]);
    });
  }

  test("a file that is not JSON, or too large, is refused with a message and adds nothing", async ({ page }) => {
    const errors = pageErrors(page);
    await openModesPage(page);
    await importFile(page, "{ this is not json");
    await expect(page.getByText("The file is not a JSON file.")).toBeVisible();
    await importFile(
      page,
      JSON.stringify([{ name: "big", context: [{ role: "user", content: "x".repeat(6 * 1024 * 1024) }] }]),
    );
    await expect(page.getByText("The file is too large to be a modes file.")).toBeVisible();
    await importFile(page, "42");
    await expect(page.getByText("The file holds no modes.")).toBeVisible();
    expect(await storedModes(page)).toEqual({});
    expect(errors).toEqual([]);
  });

  test("a file far past the cap is refused by its size before any of it is read", async ({ page }, testInfo) => {
    await page.addInitScript(() => {
      const readAsText = FileReader.prototype.readAsText;
      (window as unknown as { reads: number }).reads = 0;
      FileReader.prototype.readAsText = function (...args: Parameters<typeof readAsText>) {
        (window as unknown as { reads: number }).reads++;
        return readAsText.apply(this, args);
      };
    });
    await openModesPage(page);
    // 200 MB without writing them: a sparse file.
    const path = testInfo.outputPath("huge-modes.json");
    const { mkdirSync, truncateSync, writeFileSync } = await import("node:fs");
    mkdirSync(testInfo.outputDir, { recursive: true });
    writeFileSync(path, "");
    truncateSync(path, 200 * 1024 * 1024);
    const chooser = page.waitForEvent("filechooser");
    await page.getByRole("button", { name: "Import" }).click();
    await (await chooser).setFiles(path);
    await expect(page.getByText("The file is too large to be a modes file.")).toBeVisible();
    expect(await page.evaluate(() => (window as unknown as { reads: number }).reads)).toBe(0);
    expect(await storedModes(page)).toEqual({});
  });

  test("an import that storage cannot keep says so, and the storage notice leaves Export and Import reachable", async ({
    page,
  }) => {
    await openModesPage(page);
    await page.evaluate(() => {
      const setItem = Storage.prototype.setItem;
      Storage.prototype.setItem = function (key: string, value: string) {
        if (key === "mode-store") throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
        setItem.call(this, key, value);
      };
    });
    await importFile(page, JSON.stringify([{ name: "Only in memory" }]));
    await expect(
      page.getByText(
        "1 mode was imported but could not be kept: the storage is full. It is lost when this window closes.",
      ),
    ).toBeVisible();
    await expect(page.getByText("Imported 1 mode.")).toHaveCount(0);
    await expect(page.getByTestId("storage-notice")).toBeInViewport();
    await expect(card(page, "Only in memory")).toBeVisible();
    // Nothing lies over the page's own buttons: a click would reach each of them.
    for (const name of ["Export", "Import"]) {
      const button = page.getByRole("button", { name, exact: true });
      await expect(button).toBeInViewport();
      await button.click({ trial: true });
    }
    await page.reload();
    await expect(card(page, "Writer")).toBeVisible();
    await expect(card(page, "Only in memory")).toHaveCount(0);
  });

  test("a damaged stored document costs only its bad entries", async ({ page }) => {
    const errors = pageErrors(page);
    const good = "G".repeat(21);
    const bad = "B".repeat(21);
    await page.evaluate(
      ({ good, bad }) => {
        const modes = {
          [good]: {
            id: good,
            name: "Survivor",
            avatar: "1f600",
            context: [{ id: "s-0", role: "system", content: "Be brief." }],
          },
          [bad]: { id: bad, name: { x: 1 }, avatar: "constructor", context: "oops", onActivate: "boom", builtin: true },
          constructor: { id: "constructor", name: "Prototype" },
          junk: 7,
        };
        localStorage.setItem("mode-store", JSON.stringify({ state: { modes, lastUpdateTime: 0 }, version: 3.1 }));
      },
      { good, bad },
    );
    await openModesPage(page);
    await expect(card(page, "Survivor")).toBeVisible();
    await expect(card(page, "Prototype")).toHaveCount(0);
    // What was dropped or mended is kept under the backup key; the document is rewritten without
    // it at the store's next write.
    const backup = await page.evaluate(() => JSON.parse(localStorage.getItem("mode-store-backup") ?? "[]"));
    expect(backup.flatMap((b: { rejected: unknown[] }) => b.rejected)).toEqual(
      expect.arrayContaining([
        { id: "constructor", name: "Prototype" },
        7,
        expect.objectContaining({ id: bad, onActivate: "boom" }),
      ]),
    );
    // The entry whose name was damaged keeps its other data and stays deletable.
    await expect(card(page, bad).getByRole("button", { name: "Delete", exact: true })).toBeVisible();

    await card(page, "Survivor").getByRole("button", { name: "Chat" }).click();
    const sent = nextChatRequest(page);
    await send(page, "hi");
    expect((await sent).messages[0]).toEqual({ role: "system", content: "Be brief." });
    await page.reload();
    await chatReady(page);
    expect(errors).toEqual([]);
  });
});
