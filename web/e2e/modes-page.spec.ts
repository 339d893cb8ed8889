import { readFile } from "node:fs/promises";
import type { Download, Page } from "@playwright/test";
import { expect, test } from "./fixtures";
import { presetConfig } from "./app-helpers";
import { signIn } from "./helpers/sign-in";
import { bubbles, chatReady, send } from "./chat/chat-helpers";
import { runCommand } from "./palette/palette-helpers";
import {
  card,
  cards,
  editor,
  importFile,
  languageInput,
  nextChatRequest,
  openModesPage,
  pageErrors,
  search,
  serveEmojiImages,
  storedModes,
} from "./modes/modes-helpers";

async function downloaded(page: Page, click: () => Promise<void>): Promise<{ name: string; text: string }> {
  const [file] = await Promise.all([page.waitForEvent("download"), click()]);
  return { name: (file as Download).suggestedFilename(), text: await readFile((await file.path())!, "utf8") };
}

async function createMode(page: Page, name: string): Promise<void> {
  await page.getByRole("button", { name: "New mode" }).click();
  await expect(editor(page)).toContainText("Edit Mode");
  await editor(page).getByLabel("Bot Name").fill(name);
  await editor(page).getByRole("button", { name: "close" }).click();
  await expect(editor(page)).toHaveCount(0);
}

test.describe("the modes page", () => {
  // Each case signs in and loads the page anew; on a busy machine that alone takes a while.
  test.beforeEach(async ({ page }) => {
    await serveEmojiImages(page);
    await signIn(page);
    await chatReady(page);
  });

  test("lists the 35 built-in modes, each viewable and not deletable; hidden by the setting", async ({ page }) => {
    await openModesPage(page);
    await expect(cards(page)).toHaveCount(35);
    await expect(cards(page).first()).toContainText("文搜图");
    await expect(card(page, "Find action items")).toContainText("0 prompts /  / ");
    await expect(card(page, "Writer").getByRole("button", { name: "View" })).toBeVisible();
    await expect(cards(page).getByRole("button", { name: "Delete", exact: true })).toHaveCount(0);
    await card(page, "Writer").getByRole("button", { name: "View" }).click();
    await expect(editor(page)).toContainText("Edit Mode (readonly)");
    // A built-in's name row ignores typing.
    await editor(page).getByLabel("Bot Name").fill("changed");
    await expect(editor(page).getByLabel("Bot Name")).toHaveValue("");
  });

  test("hideBuiltinModes leaves only the user's modes", async ({ page }) => {
    await presetConfig(page, { hideBuiltinModes: true });
    await page.goto("/modes");
    await expect(page.getByRole("button", { name: "New mode" })).toBeVisible();
    await expect(cards(page)).toHaveCount(0);
    await createMode(page, "Only mine");
    await expect(cards(page)).toHaveCount(1);
  });

  test("a new mode with a picked avatar and edited settings starts a conversation that shows its avatar", async ({
    page,
  }) => {
    await openModesPage(page);
    await page.getByRole("button", { name: "New mode" }).click();
    await expect(editor(page)).toHaveText(/Edit Mode/);
    await expect(cards(page).first()).toContainText("New Conversation");
    await editor(page).getByLabel("Bot Name").fill("Poet");
    await editor(page).getByTestId("mode-avatar-button").click();
    // The picker lies above the editor, on the page's top layer.
    await page.locator('button[data-unified="1f600"]').first().click();
    await expect(editor(page).getByTestId("mode-avatar-button").locator('img[src*="/1f600.png"]')).toBeVisible();
    // Settings: a change stores the value and turns off the global settings.
    const temperature = editor(page).locator('input[type="range"]').first();
    await temperature.fill("0.3");
    await editor(page).getByRole("button", { name: "close" }).click();
    const [stored] = Object.values(await storedModes(page));
    expect(stored).toMatchObject({
      name: "Poet",
      avatar: "1f600",
      useGlobalConfig: false,
      AIModelSettings: { temperature: 0.3 },
    });

    const poet = card(page, "Poet");
    await expect(poet.locator('img[src*="/1f600.png"]')).toBeVisible();
    await poet.getByRole("button", { name: "Chat" }).click();
    await expect(page).toHaveURL(/\/chat$/);
    await chatReady(page).catch(() => undefined);
    const row = page.getByTestId("chat-item").filter({ hasText: "Poet" });
    await expect(row).toBeVisible();
    const sent = nextChatRequest(page);
    await send(page, "hello poet");
    await sent;
    await expect(bubbles(page).last()).toContainText("hello poet");
  });

  test("a name longer than a mode can keep is held at its bound in the editor, which says so, and loads back whole", async ({
    page,
  }) => {
    await openModesPage(page);
    await page.getByRole("button", { name: "New mode" }).click();
    const name = editor(page).getByLabel("Bot Name");
    await name.fill("n".repeat(302));
    await expect(name).toHaveValue("n".repeat(200));
    await expect(editor(page)).toContainText("At most 200 characters");
    await editor(page).getByRole("button", { name: "close" }).click();
    await page.reload();
    await expect(cards(page).first()).toContainText("n".repeat(200));
    const [stored] = Object.values(await storedModes(page));
    expect(stored.name).toBe("n".repeat(200));
  });

  test("delete asks first; Cancel keeps the mode, Confirm removes it", async ({ page }) => {
    await openModesPage(page);
    await createMode(page, "Doomed");
    await card(page, "Doomed").getByRole("button", { name: "Delete", exact: true }).click();
    await page.getByRole("button", { name: "Cancel" }).click();
    await expect(card(page, "Doomed")).toHaveCount(1);
    await card(page, "Doomed").getByRole("button", { name: "Delete", exact: true }).click();
    await expect(page.getByText("Confirm to delete?")).toBeVisible();
    await page.getByRole("button", { name: "Confirm" }).click();
    await expect(card(page, "Doomed")).toHaveCount(0);
    expect(await storedModes(page)).toEqual({});
  });

  test("search by any case of a name or a built-in id; the language filter narrows by code", async ({ page }) => {
    await openModesPage(page);
    await createMode(page, "My Poet");
    await search(page).fill("my po");
    await expect(cards(page)).toHaveCount(1);
    await expect(cards(page)).toContainText("My Poet");
    await search(page).fill("ACTION");
    await expect(cards(page)).toHaveCount(1);
    await expect(cards(page)).toContainText("Find action items");
    await search(page).fill("");
    await expect(cards(page)).toHaveCount(36);

    await languageInput(page).fill("cn");
    await expect(cards(page)).toHaveCount(13);
    await languageInput(page).fill("c");
    await expect(cards(page)).toHaveCount(0);
    await languageInput(page).fill("en");
    // The user mode was made under English, beside the four English built-ins.
    await expect(cards(page)).toHaveCount(5);
    await languageInput(page).fill("");
    await expect(cards(page)).toHaveCount(36);
  });

  test("export with a language filter writes only those user modes; importing them adds them under new ids", async ({
    page,
  }) => {
    await openModesPage(page);
    await createMode(page, "English one");
    await createMode(page, "Chinese one");
    const chinese = Object.values(await storedModes(page)).find((m) => m.name === "Chinese one")!;
    await page.evaluate((id) => {
      const doc = JSON.parse(localStorage.getItem("mode-store")!);
      doc.state.modes[id].lang = "cn";
      localStorage.setItem("mode-store", JSON.stringify(doc));
    }, chinese.id as string);
    await page.reload();
    await expect(card(page, "Chinese one")).toBeVisible();

    await languageInput(page).fill("en");
    await expect(cards(page)).toHaveCount(5);
    const file = await downloaded(page, () => page.getByRole("button", { name: "Export" }).click());
    expect(file.name).toBe("modes.json");
    const exported = JSON.parse(file.text) as Record<string, unknown>[];
    expect(exported.map((m) => m.name)).toEqual(["English one"]);
    expect(exported.some((m) => m.builtin)).toBe(false);

    await importFile(page, file.text);
    await expect(page.getByText("Imported 1 mode.")).toBeVisible();
    const modes = Object.values(await storedModes(page));
    const english = modes.filter((m) => m.name === "English one");
    expect(english).toHaveLength(2);
    expect(english[0].id).not.toBe(english[1].id);
  });

  test("a downloaded built-in is named after its id and imports nothing; a user mode after its name", async ({
    page,
  }) => {
    await openModesPage(page);
    await card(page, "Writer").getByRole("button", { name: "View" }).click();
    const builtin = await downloaded(page, () => editor(page).getByRole("button", { name: "Download" }).click());
    expect(builtin.name).toBe("Writer.json");
    await editor(page).getByRole("button", { name: "close" }).click();
    await importFile(page, builtin.text);
    await expect(page.getByText("Imported 0 modes; skipped 1 entry.")).toBeVisible();
    expect(await storedModes(page)).toEqual({});

    await createMode(page, "Mine");
    await card(page, "Mine").getByRole("button", { name: "Edit" }).click();
    const own = await downloaded(page, () => editor(page).getByRole("button", { name: "Download" }).click());
    expect(own.name).toBe("Mine.json");
    await editor(page).getByRole("button", { name: "close" }).click();
    await importFile(page, own.text);
    await expect(page.getByText("Imported 1 mode.")).toBeVisible();
    await expect(card(page, "Mine")).toHaveCount(2);
  });

  test("a clone of a built-in that starts by code still starts the same after a reload", async ({ page }) => {
    const errors = pageErrors(page);
    await openModesPage(page);
    await card(page, "Find action items").getByRole("button", { name: "View" }).click();
    await editor(page).getByRole("button", { name: "Clone" }).click();
    await expect(editor(page)).toHaveCount(0);
    const clone = cards(page).first();
    await expect(clone).toContainText("New Conversation");
    await expect(clone.getByRole("button", { name: "Edit" })).toBeVisible();
    await expect(clone.getByRole("button", { name: "Delete", exact: true })).toBeVisible();

    await page.reload();
    await expect(cards(page).first()).toContainText("2 prompts");
    await cards(page).first().getByRole("button", { name: "Chat" }).click();
    await expect(page).toHaveURL(/\/chat$/);
    await expect(bubbles(page)).toHaveCount(2);
    await expect(bubbles(page).last()).toContainText("What's the text?");
    const sent = nextChatRequest(page);
    await send(page, "buy milk, call Ann");
    const request = await sent;
    expect(request.messages[0]).toEqual({
      role: "system",
      content: "Find action items from the text and list them in bullet points.",
    });
    expect(errors).toEqual([]);
  });

  test("the share row copies the page's address with the mode's id", async ({ page, context }) => {
    await context.grantPermissions(["clipboard-read", "clipboard-write"]);
    await openModesPage(page);
    await card(page, "Writer").getByRole("button", { name: "View" }).click();
    await editor(page).getByRole("button", { name: "Copy Link" }).click();
    const origin = new URL(page.url()).origin;
    await expect.poll(() => page.evaluate(() => navigator.clipboard.readText())).toBe(`${origin}/?mode=Writer`);
  });
});

test.describe("mode avatars outside the modes page", () => {
  test("the narrow session list and the PNG card draw the mode's avatar", async ({ page }) => {
    await presetConfig(page, { sidebarWidth: 100 });
    await serveEmojiImages(page);
    await signIn(page);
    await chatReady(page);
    await openModesPage(page);
    await importFile(page, JSON.stringify([{ name: "Smiler", avatar: "1f600" }]));
    await expect(page.getByText("Imported 1 mode.")).toBeVisible();
    await card(page, "Smiler").getByRole("button", { name: "Chat" }).click();
    await expect(page).toHaveURL(/\/chat$/);
    const rows = page.getByTestId("chat-item");
    await expect(rows.last().locator('img[src*="/1f600.png"]')).toBeVisible();
    await send(page, "a question");
    await expect(bubbles(page).last()).toContainText("You asked:");

    await runCommand(page, "export", "Export");
    const dialog = page.locator(".modal-mode").filter({ hasText: "Export Messages" });
    await dialog.locator("select").selectOption("image");
    await dialog.getByText("Preview", { exact: true }).click();
    const preview = dialog.locator('[class*="preview-body"]');
    await expect(preview.locator('img[src*="/1f600.png"]').first()).toBeVisible();
    const file = await downloaded(page, () => dialog.getByRole("button", { name: "Download" }).click());
    expect(file.name).toMatch(/\.png$/);
  });
});
