// The palette's keys and focus as a fast typist meets them: reopening it while it still closes,
// typing right after Ctrl+K, a confirmation it opens over a draft, and an Escape while a dialog
// or a page with its own Escape lies beneath it.
import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { chatReady, input, storedSessions } from "./chat/chat-helpers";
import { conversation, seedSession, seedSessions } from "./chat/seed";
import { pageErrors } from "./modes/modes-helpers";
import { openPalette, paletteSearch, runCommand } from "./palette/palette-helpers";

const palette = (page: Page) => page.locator(".mantine-Spotlight-content");
const exportDialog = (page: Page) => page.locator(".modal-mode").filter({ hasText: "Export Messages" });
const selectedLabel = (page: Page) =>
  page.locator(".mantine-Spotlight-action[data-selected] .mantine-Spotlight-actionLabel");

/** Requests to the AI service, counted from now on. */
function chatRequests(page: Page): string[] {
  const sent: string[] = [];
  page.on("request", (r) => {
    if (r.method() === "POST" && r.url().includes("/api/chat")) sent.push(r.postData() ?? "");
  });
  return sent;
}

test.describe("the palette's keys and focus", () => {
  test.beforeEach(async ({ page }) => {
    await seedSessions(page, [seedSession("First", conversation(2)), seedSession("Second", conversation(4))]);
    await signIn(page);
    await chatReady(page);
  });

  test("reopened while it still closes, it starts afresh: a new query finds and runs its command", async ({ page }) => {
    const errors = pageErrors(page);
    // Notes whether the palette stayed drawn from the first Enter to the reopening, that is
    // whether Ctrl+K came while it was still closing.
    const reopenedWhileClosing = () =>
      page.evaluate(() => {
        const w = window as unknown as { paletteLeft: boolean };
        return !w.paletteLeft;
      });
    let closing = false;
    for (let attempt = 0; attempt < 5 && !closing; attempt++) {
      await openPalette(page);
      await paletteSearch(page).fill("start a new chat");
      await expect(selectedLabel(page)).toHaveText("Start a new chat");
      await page.evaluate(() => {
        const w = window as unknown as { paletteLeft: boolean };
        w.paletteLeft = false;
        new MutationObserver((_, observer) => {
          if (!document.querySelector(".mantine-Spotlight-content")) {
            w.paletteLeft = true;
            observer.disconnect();
          }
        }).observe(document.body, { childList: true, subtree: true });
      });
      await page.keyboard.press("Enter");
      await page.keyboard.press("Control+KeyK");
      await expect(paletteSearch(page)).toBeVisible();
      closing = await reopenedWhileClosing();
      if (!closing) await page.keyboard.press("Escape");
    }
    expect(closing, "Ctrl+K came while the palette was closing").toBe(true);

    await expect(paletteSearch(page)).toBeFocused();
    await expect(paletteSearch(page)).toHaveValue("");
    await page.keyboard.type("settings");
    await expect(selectedLabel(page)).toHaveText("Settings");
    await page.keyboard.press("Enter");
    await page.waitForURL("**/settings");
    expect(errors).toEqual([]);
  });

  test("keys typed right after Ctrl+K go to the palette, never to the chat input beneath", async ({ page }) => {
    const sent = chatRequests(page);
    await input(page).focus();
    // No wait between the keys: the palette has not taken the focus yet when they come.
    await page.keyboard.press("Control+KeyK");
    await page.keyboard.type("Export");
    await page.keyboard.press("Enter");
    // The Enter ran the palette's "Export", once, whenever the palette's field took the focus.
    await expect(exportDialog(page)).toBeVisible();
    await expect(paletteSearch(page)).toBeHidden();
    await expect(page.locator(".modal-mode")).toHaveCount(1);
    await expect(input(page)).toHaveValue("");
    expect(sent).toEqual([]);
    expect((await storedSessions(page)).map((s) => s.messages.length)).toEqual([2, 4]);

    // Text alone stays in the palette's query for the user to go on with.
    await page.keyboard.press("Escape");
    await expect(exportDialog(page)).toHaveCount(0);
    await input(page).focus();
    await page.keyboard.press("Control+KeyK");
    await page.keyboard.type("sett");
    await expect(paletteSearch(page)).toBeFocused();
    await expect(paletteSearch(page)).toHaveValue("sett");
    await expect(selectedLabel(page)).toHaveText("Settings");
    await expect(input(page)).toHaveValue("");
  });

  test("the confirmation of Delete All Chats holds the focus over a draft", async ({ page }) => {
    const sent = chatRequests(page);
    await input(page).fill("my draft");
    await runCommand(page, "Delete All Chats");
    const confirmation = page.locator(".modal-mode").filter({ hasText: "Delete All Chats" });
    await expect(confirmation).toBeVisible();
    // Once the palette has gone, the focus it handed back is still in the dialog.
    await expect(palette(page)).toHaveCount(0);
    const confirm = confirmation.getByRole("button", { name: "Confirm" });
    const cancel = confirmation.getByRole("button", { name: "Cancel" });
    const close = confirmation.getByRole("button", { name: "Close" });
    await expect(confirm).toBeFocused();
    // Tab walks the dialog's buttons, its close button among them, and stays in it.
    await page.keyboard.press("Tab");
    await expect(close).toBeFocused();
    await page.keyboard.press("Tab");
    await expect(cancel).toBeFocused();
    await page.keyboard.press("Tab");
    await expect(confirm).toBeFocused();
    await page.keyboard.press("Shift+Tab");
    await expect(cancel).toBeFocused();
    // Enter answers the dialog, not the chat input: the draft is neither sent nor lost.
    await page.keyboard.press("Enter");
    await expect(confirmation).toHaveCount(0);
    expect((await storedSessions(page)).map((s) => s.topic)).toEqual(["First", "Second"]);
    await expect(input(page)).toHaveValue("my draft");
    await expect(input(page)).toBeFocused();
    expect(sent).toEqual([]);

    await runCommand(page, "Delete All Chats");
    await expect(palette(page)).toHaveCount(0);
    await expect(confirm).toBeFocused();
    await page.keyboard.press("Enter");
    await expect(confirmation).toHaveCount(0);
    expect((await storedSessions(page)).map((s) => s.messages.some((m) => m.content === "my draft"))).toEqual([false]);
    expect(sent).toEqual([]);
  });
});

// Each place opens something with an Escape of its own beneath the palette: one Escape in the
// palette closes the palette alone, and the next one is that place's again.
interface Beneath {
  place: string;
  open: (page: Page) => Promise<void>;
  stillThere: (page: Page) => Promise<void>;
  afterItsEscape: (page: Page) => Promise<void>;
}

const modeEditor = (page: Page) => page.locator(".modal-mode").filter({ hasText: "Edit Mode" });
const promptList = (page: Page) => page.locator(".modal-mode").filter({ hasText: "Prompt List" });
const settingsTitle = (page: Page) => page.locator(".window-header-main-title").filter({ hasText: "Settings" });

const BENEATH: Beneath[] = [
  {
    place: "the export dialog",
    open: async (page) => {
      await runCommand(page, "export", "Export");
      await expect(exportDialog(page)).toBeVisible();
    },
    stillThere: (page) => expect(exportDialog(page)).toBeVisible(),
    afterItsEscape: (page) => expect(exportDialog(page)).toHaveCount(0),
  },
  {
    place: "the mode editor",
    open: async (page) => {
      await page.goto("/modes");
      await page.getByRole("button", { name: "New mode" }).click();
      await expect(modeEditor(page)).toBeVisible();
    },
    stillThere: (page) => expect(modeEditor(page)).toBeVisible(),
    afterItsEscape: (page) => expect(modeEditor(page)).toHaveCount(0),
  },
  {
    place: "the settings page",
    open: async (page) => {
      await page.goto("/settings");
      await expect(settingsTitle(page)).toBeVisible();
    },
    stillThere: async (page) => {
      await expect(settingsTitle(page)).toBeVisible();
      await expect(page).toHaveURL(/\/settings$/);
    },
    afterItsEscape: (page) => expect(page).toHaveURL(/\/$/),
  },
  {
    place: "the prompt list on the settings page",
    open: async (page) => {
      await page.goto("/settings");
      await page.getByRole("button", { name: "Edit" }).click();
      await expect(promptList(page)).toBeVisible();
    },
    stillThere: async (page) => {
      await expect(promptList(page)).toBeVisible();
      await expect(page).toHaveURL(/\/settings$/);
    },
    // the settings page's Escape closes its dialog and leaves the page
    afterItsEscape: async (page) => {
      await expect(promptList(page)).toHaveCount(0);
      await expect(page).toHaveURL(/\/$/);
    },
  },
];

test.describe("one Escape in the palette closes the palette alone", () => {
  test.beforeEach(async ({ page }) => {
    await seedSessions(page, [seedSession("First", conversation(2))]);
    await signIn(page);
    await chatReady(page);
  });

  for (const { place, open, stillThere, afterItsEscape } of BENEATH) {
    test(place, async ({ page }) => {
      await open(page);
      await openPalette(page);
      await expect(paletteSearch(page)).toBeFocused();
      await page.keyboard.press("Escape");
      await expect(paletteSearch(page)).toBeHidden();
      await stillThere(page);
      await page.keyboard.press("Escape");
      await afterItsEscape(page);
      expect((await storedSessions(page)).map((s) => s.topic)).toEqual(["First"]);
    });
  }
});

// The avatar picker opens above its dialog or page the way the palette does: one Escape closes
// the picker, and the next is the dialog's or the page's again.
const picker = (page: Page) => page.locator(".EmojiPickerReact");
const PICKERS: Beneath[] = [
  {
    place: "the mode editor",
    open: async (page) => {
      await page.goto("/modes");
      await page.getByRole("button", { name: "New mode" }).click();
      await modeEditor(page).getByTestId("mode-avatar-button").click();
    },
    stillThere: (page) => expect(modeEditor(page)).toBeVisible(),
    afterItsEscape: (page) => expect(modeEditor(page)).toHaveCount(0),
  },
  {
    place: "the settings page",
    open: async (page) => {
      await page.goto("/settings");
      await page.locator("[class*='_avatar_']").first().click();
    },
    stillThere: async (page) => {
      await expect(settingsTitle(page)).toBeVisible();
      await expect(page).toHaveURL(/\/settings$/);
    },
    afterItsEscape: (page) => expect(page).toHaveURL(/\/$/),
  },
];

test.describe("one Escape in the avatar picker closes the picker alone", () => {
  test.beforeEach(async ({ page }) => {
    await signIn(page);
    await chatReady(page);
  });

  for (const { place, open, stillThere, afterItsEscape } of PICKERS) {
    test(place, async ({ page }) => {
      await open(page);
      await expect(picker(page)).toBeInViewport();
      await page.keyboard.press("Escape");
      await expect(picker(page)).toHaveCount(0);
      await stillThere(page);
      await page.keyboard.press("Escape");
      await afterItsEscape(page);
    });
  }
});
