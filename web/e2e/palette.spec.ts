import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { chatReady, input, storedSessions } from "./chat/chat-helpers";
import { conversation, seedSession, seedSessions } from "./chat/seed";
import { openPalette, paletteActions, paletteSearch } from "./palette/palette-helpers";

/** The drawn groups: each heading with the labels of its actions. */
function drawnGroups(page: Page): Promise<[string, string[]][]> {
  return page
    .locator(".mantine-Spotlight-actionsGroup")
    .evaluateAll((groups) =>
      groups.map((group) => [
        getComputedStyle(group, "::before").content.replace(/^["']|["']$/g, ""),
        Array.from(group.querySelectorAll(".mantine-Spotlight-actionLabel")).map((label) => label.textContent ?? ""),
      ]),
    );
}

test.describe("the command palette", () => {
  test.beforeEach(async ({ page }) => {
    await seedSessions(page, [seedSession("First", conversation(2)), seedSession("Second", conversation(4))], 1);
    await signIn(page);
    await chatReady(page);
  });

  test("Ctrl+K in the chat input opens it, and the browser never sees the key", async ({ page }) => {
    await input(page).fill("draft");
    // Listeners added now run after the page's own, so they see what the page made of the key.
    await page.evaluate(() => {
      window.addEventListener("keydown", (e) => {
        if (e.code === "KeyK") (window as unknown as { kPrevented: boolean }).kPrevented = e.defaultPrevented;
      });
    });
    await input(page).press("Control+KeyK");
    await expect(paletteSearch(page)).toBeVisible();
    await expect(paletteSearch(page)).toBeFocused();
    expect(await page.evaluate(() => (window as unknown as { kPrevented: boolean }).kPrevented)).toBe(true);
    await expect(input(page)).toHaveValue("draft");
  });

  test("the input bar's Action Search button opens it too", async ({ page }) => {
    await page.getByRole("button", { name: "Action Search" }).click();
    await expect(paletteSearch(page)).toBeVisible();
  });

  test("the empty query shows the pages, then the chat commands with the first two prompts", async ({ page }) => {
    await openPalette(page);
    await expect(paletteActions(page)).toHaveCount(10);
    expect(await drawnGroups(page)).toEqual([
      ["#System", ["Modes", "Chat Page", "Settings", "Sign In"]],
      [
        "#Chat",
        [
          "Clear Context",
          "Start a new chat",
          "Delete Chat",
          "Delete All Chats",
          "English Translator and Improver",
          "Travel Guide",
        ],
      ],
    ]);
  });

  test("typing filters the list, label matches first, and Enter runs the highlighted action", async ({ page }) => {
    await openPalette(page);
    await paletteSearch(page).pressSequentially("reference");
    await expect
      .poll(() => drawnGroups(page))
      .toEqual([
        ["#Tools", ["See reference", "Edit reference"]],
        ["#System", ["Settings"]],
      ]);
    await expect(page.locator(".mantine-Spotlight-action mark").first()).toHaveText(/reference/i);
    await paletteSearch(page).fill("settings");
    await paletteSearch(page).press("Enter");
    await page.waitForURL("**/settings");
    await expect(paletteSearch(page)).toBeHidden();
    await openPalette(page);
    await expect(paletteSearch(page)).toHaveValue("");
  });

  test("a query that nothing matches says so, and Enter then does nothing", async ({ page }) => {
    const errors: Error[] = [];
    page.on("pageerror", (error) => errors.push(error));
    await openPalette(page);
    await paletteSearch(page).fill("qqqq nothing");
    await expect(page.getByText("No commands found. Try typing a different search term.")).toBeVisible();
    await expect(paletteActions(page)).toHaveCount(0);
    await paletteSearch(page).press("Enter");
    await paletteSearch(page).fill("settings");
    await expect(paletteActions(page)).toHaveCount(1);
    await expect(paletteSearch(page)).toBeFocused();
    expect(errors).toEqual([]);
  });

  test("Escape closes the palette and deletes nothing", async ({ page }) => {
    await openPalette(page);
    await paletteSearch(page).fill("delete");
    await paletteSearch(page).press("Escape");
    await expect(paletteSearch(page)).toBeHidden();
    expect((await storedSessions(page)).map((s) => s.topic)).toEqual(["First", "Second"]);
  });
});

test.describe("the command palette while the page starts", () => {
  test("Ctrl+K pressed before the palette has loaded opens it once it has", async ({ page }) => {
    // The palette's module is held back until the key has been pressed.
    let release!: () => void;
    const held = new Promise<void>((resolve) => (release = resolve));
    await page.route(/\/assets\/PaletteSpotlight-[^/]*\.js$/, async (route) => {
      await held;
      await route.continue();
    });
    await page.goto("/");
    await expect(page.getByRole("heading", { name: "Better AI Chatbot" })).toBeInViewport();
    await page.keyboard.press("Control+KeyK");
    release();
    await expect(paletteSearch(page)).toBeVisible();
    await expect(paletteSearch(page)).toBeFocused();
    await expect(page.getByPlaceholder("Ask anything...")).toHaveValue("");
  });
});
