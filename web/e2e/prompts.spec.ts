import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures";
import { openSettings, presetDocument, settingsRow, storedDocument } from "./settings/settings-helpers";

const listDialog = (page: Page) => page.getByRole("dialog").filter({ hasText: "Prompt List" });
const editDialog = (page: Page) => page.getByRole("dialog").filter({ hasText: "Edit Prompt" });
const search = (page: Page) => page.getByPlaceholder("Search Prompts");
const rows = (page: Page) => listDialog(page).locator("[class*='_user-prompt-item_']");
const rowTitles = (page: Page) => rows(page).locator("[class*='_user-prompt-title_']");

async function openPromptList(page: Page) {
  await settingsRow(page, "Prompt List").getByRole("button", { name: "Edit" }).click();
  await expect(listDialog(page)).toBeVisible();
}

type PromptDoc = {
  state: { counter: number; prompts: Record<string, { title: string; content: string }> };
  version: number;
};

test.describe("prompt library", () => {
  test("add, edit, find by a misspelt title also after a reload, copy and delete", async ({ page, context }) => {
    await context.grantPermissions(["clipboard-read", "clipboard-write"]);
    await openSettings(page);
    await expect(settingsRow(page, "Prompt List")).toContainText("0 built-in, 0 user-defined");
    await openPromptList(page);
    await expect(rows(page)).toHaveCount(0);

    await listDialog(page).getByRole("button", { name: "Add One" }).click();
    await expect(editDialog(page)).toBeVisible();
    await expect(editDialog(page).locator("input")).toHaveValue("Empty Prompt");
    await expect(editDialog(page).locator("textarea")).toHaveValue("Empty Prompt Content");
    // Found at once, before any edit.
    await search(page).fill("Empty");
    await expect(rowTitles(page)).toHaveText(["Empty Prompt"]);

    await editDialog(page).locator("input").fill("Weekly status report");
    await editDialog(page).locator("textarea").fill("Summarise my week in five bullet points.");
    await editDialog(page).getByRole("button", { name: "Confirm" }).click();
    await expect(editDialog(page)).toHaveCount(0);
    await search(page).fill("wekly staus");
    await expect(rowTitles(page)).toHaveText(["Weekly status report"]);
    await search(page).fill("Empty Prompt");
    await expect(rows(page)).toHaveCount(0);

    await page.reload();
    await expect(settingsRow(page, "Prompt List")).toContainText("0 built-in, 1 user-defined");
    await openPromptList(page);
    await search(page).fill("statsu reprot");
    await expect(rowTitles(page)).toHaveText(["Weekly status report"]);

    await rows(page).first().getByRole("button").nth(2).click();
    await expect
      .poll(() => page.evaluate(() => navigator.clipboard.readText()))
      .toBe("Summarise my week in five bullet points.");

    const counter = ((await storedDocument(page, "prompt-store")) as PromptDoc).state.counter;
    await rows(page).first().getByRole("button").nth(0).click();
    await expect(rows(page)).toHaveCount(0);
    await search(page).fill("");
    await expect(rows(page)).toHaveCount(0);
    // The delete is written when the dialog closes, if no pause in the clicks has written it yet.
    await listDialog(page).getByRole("button", { name: "close" }).click();
    await expect(listDialog(page)).toHaveCount(0);
    const doc = (await storedDocument(page, "prompt-store")) as PromptDoc;
    expect(doc.state.counter).toBe(counter + 1);
    expect(doc.state.prompts).toEqual({});
    expect(doc.version).toBe(3);
  });

  test("Escape with the edit dialog open closes both dialogs and leaves the page", async ({ page }) => {
    await openSettings(page);
    await openPromptList(page);
    await listDialog(page).getByRole("button", { name: "Add One" }).click();
    await expect(editDialog(page)).toBeVisible();
    await page.keyboard.press("Escape");
    await expect(page.getByRole("dialog")).toHaveCount(0);
    await expect(page).toHaveURL(/\/$/);
  });

  test("a damaged stored library keeps its good prompts and the page still draws", async ({ page }) => {
    const good = { id: "goodgoodgoodgoodgood1", title: "Travel checklist", content: "Passport, tickets", isUser: true };
    await presetDocument(
      page,
      "prompt-store",
      JSON.stringify({
        state: {
          counter: "x",
          prompts: { [good.id]: good, bad1: { title: 7 }, bad2: null, bad3: "text" },
          lastUpdateTime: 0,
        },
        version: 3,
      }),
    );
    const errors: string[] = [];
    page.on("pageerror", (e) => errors.push(e.message));
    await openSettings(page);
    await expect(settingsRow(page, "Prompt List")).toContainText("0 built-in, 1 user-defined");
    await openPromptList(page);
    await expect(rowTitles(page)).toHaveText(["Travel checklist"]);
    await search(page).fill("travle");
    await expect(rowTitles(page)).toHaveText(["Travel checklist"]);
    expect(errors).toEqual([]);
  });

  test("a library of another version keeps its prompts", async ({ page }) => {
    const prompts = {
      a: { id: "a", title: "Old one", content: "from before", isUser: true },
      b: { id: "b", title: "Old two", content: "also before", isUser: true },
    };
    await presetDocument(page, "prompt-store", JSON.stringify({ state: { counter: 4, prompts }, version: 2 }));
    await openSettings(page);
    await expect(settingsRow(page, "Prompt List")).toContainText("0 built-in, 2 user-defined");
    const doc = (await storedDocument(page, "prompt-store")) as PromptDoc;
    expect(doc.version).toBe(3);
    expect(doc.state.counter).toBe(4);
    await openPromptList(page);
    await expect(rowTitles(page)).toHaveText(["Old one", "Old two"]);
  });

  test("a long library draws only the rows near the view, and every prompt is reached by scrolling", async ({
    page,
  }) => {
    const total = 1000;
    const prompts = Object.fromEntries(
      Array.from({ length: total }, (_, i) => {
        const id = `long${String(i).padStart(17, "0")}`;
        return [id, { id, title: `Saved prompt ${i}`, content: `text ${i}`, isUser: true }];
      }),
    );
    await presetDocument(
      page,
      "prompt-store",
      JSON.stringify({ state: { counter: 0, prompts, lastUpdateTime: 0 }, version: 3 }),
    );
    await openSettings(page);
    await expect(settingsRow(page, "Prompt List")).toContainText(`0 built-in, ${total} user-defined`);
    await openPromptList(page);
    await expect(rowTitles(page).first()).toHaveText("Saved prompt 0");
    const list = listDialog(page).locator("[class*='_user-prompt-list_']");
    const firstDrawn = await rows(page).count();
    expect(firstDrawn).toBeLessThan(60);

    // Scrolled down by the wheel to the middle, the rows there are drawn and in view, no more
    // rows than at the top; a delete there takes out that row alone.
    await list.hover();
    const middle = rows(page).filter({ has: page.getByText("Saved prompt 500", { exact: true }) });
    // Steps shorter than the drawn stretch, each waited out to its next frame, so no row is skipped.
    await expect(async () => {
      await page.mouse.wheel(0, 900);
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0))));
      expect(await middle.count()).toBe(1);
    }).toPass({ intervals: [0] });
    await middle.scrollIntoViewIfNeeded();
    await expect(middle).toBeInViewport();
    expect(await rows(page).count()).toBeLessThan(60);
    await middle.getByRole("button").first().click();
    await expect(rowTitles(page).filter({ hasText: /^Saved prompt 500$/ })).toHaveCount(0);
    await expect(rowTitles(page).filter({ hasText: /^Saved prompt 501$/ })).toBeInViewport();
    // Written once the user pauses.
    await expect
      .poll(async () => Object.keys(((await storedDocument(page, "prompt-store")) as PromptDoc).state.prompts).length)
      .toBe(total - 1);

    // The end is reached, its last prompt in view.
    await expect(async () => {
      await page.mouse.wheel(0, 20000);
      await expect(rowTitles(page).last()).toHaveText(`Saved prompt ${total - 1}`, { timeout: 500 });
    }).toPass();
    await expect(rowTitles(page).last()).toBeInViewport();
    expect(await rows(page).count()).toBeLessThan(60);
  });

  test("every button of the settings page and of a prompt's row is named, and the names act", async ({
    page,
    context,
  }) => {
    await context.grantPermissions(["clipboard-read", "clipboard-write"]);
    await openSettings(page);
    await openPromptList(page);
    await listDialog(page).getByRole("button", { name: "Add One" }).click();
    await editDialog(page).getByRole("button", { name: "Confirm" }).click();
    await expect(rows(page)).toHaveCount(1);

    // What a screen reader would call each visible button: its label, its title or its text.
    const unnamed = await page.evaluate(() =>
      Array.from(document.querySelectorAll<HTMLElement>("button, [role=button]"))
        .filter((b) => b.getClientRects().length > 0)
        .filter((b) => !(b.getAttribute("aria-label") || b.title || b.textContent?.trim()))
        .map((b) => b.outerHTML.slice(0, 120)),
    );
    expect(unnamed).toEqual([]);

    const row = rows(page).first();
    await row.getByRole("button", { name: "Copy" }).click();
    await expect.poll(() => page.evaluate(() => navigator.clipboard.readText())).toBe("Empty Prompt Content");
    await row.getByRole("button", { name: "Edit" }).click();
    await expect(editDialog(page)).toBeVisible();
    await editDialog(page).getByRole("button", { name: "Confirm" }).click();
    await row.getByRole("button", { name: "Delete" }).click();
    await expect(rows(page)).toHaveCount(0);
    await listDialog(page).getByRole("button", { name: "Close" }).click();
    await expect(listDialog(page)).toHaveCount(0);
    await page.getByRole("button", { name: "Close" }).click();
    await expect(page).toHaveURL(/\/$/);
  });
});
