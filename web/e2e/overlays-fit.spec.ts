// Every overlay lies inside the window: at the smallest window the desktop shell allows, just
// below and at the width where the sidebar turns into an overlay, at the default size and at a
// large screen, each overlay's title, body and actions can be seen and reached (scrolled into view
// only where the user can scroll), and a click at a control's centre lands on that control, not on
// something drawn over it. The palette is checked in light, dark and right to left, the other
// overlays right to left too. Screenshots of every case are kept under test-results/.
import type { Locator, Page } from "@playwright/test";
import { presetConfig } from "./app-helpers";
import { chatReady, lastBubble } from "./chat/chat-helpers";
import { conversation, seedSession, seedSessions, type SeedMessage } from "./chat/seed";
import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { answerEmojiImages } from "./settings/settings-helpers";
import { openPalette, paletteSearch, runCommand } from "./palette/palette-helpers";
import { reach } from "./screens/measure";

const SIZES = [
  [599, 400],
  [600, 400],
  [600, 800],
  [960, 600],
  [1920, 1080],
] as const;

/** Waits until the overlay's entrance has ended (endless animations such as loading dots aside). */
async function settled(overlay: Locator): Promise<void> {
  await expect
    .poll(() =>
      overlay.evaluate(
        (el) =>
          el.getAnimations({ subtree: true }).filter((a) => a.effect?.getComputedTiming().iterations !== Infinity)
            .length,
      ),
    )
    .toBe(0);
}

async function shot(page: Page, overlay: Locator, name: string): Promise<void> {
  await settled(overlay);
  await page.screenshot({ path: test.info().outputPath(`${name}.png`) });
}

/** What a click at the element's centre lands on, when that is not the element or inside it. */
function coveredBy(control: Locator): Promise<string | null> {
  return control.evaluate((el) => {
    const r = el.getBoundingClientRect();
    const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    if (hit && (hit === el || el.contains(hit))) return null;
    return hit ? `${hit.tagName.toLowerCase()}.${String(hit.className)}` : "nothing";
  });
}

/**
 * Each control, brought into view as the user could (scrolling only what scrolls), lies inside the
 * window, and nothing covers its centre. A control marked tall may be taller than the window: it
 * must come into view, in part.
 */
async function expectInside(controls: [string, Locator, "tall"?][]): Promise<void> {
  for (const [name, control, tall] of controls) {
    await expect(control.first(), name).toBeVisible();
    const r = await reach(control.first(), name);
    expect(r.hiddenScroll, `${name}: scrolled only by script`).toBeNull();
    if (!tall) expect(r, `${name} inside the window`).toMatchObject({ inside: true });
    await expect(control.first(), name).toBeInViewport();
    if (!tall)
      await expect.poll(() => coveredBy(control.first()), `${name}: what a click at its centre lands on`).toBeNull();
  }
}

/** Where the search field's text starts and the icon's box, on the same inline axis. */
function searchTextAndIcon(page: Page) {
  return paletteSearch(page).evaluate((input) => {
    const icon = input.parentElement!.querySelector("[data-position='left'] svg")!.getBoundingClientRect();
    const box = input.getBoundingClientRect();
    const style = getComputedStyle(input);
    const rtl = style.direction === "rtl";
    return rtl
      ? { overlap: box.right - parseFloat(style.paddingRight) > icon.left }
      : { overlap: box.left + parseFloat(style.paddingLeft) < icon.right };
  });
}

/** Each drawn group heading as the user reads it: its text and its letter case. */
function groupHeadings(page: Page) {
  return page.locator(".mantine-Spotlight-actionsGroup").evaluateAll((groups) =>
    groups.map((group) => {
      const before = getComputedStyle(group, "::before");
      return `${before.content.replace(/^["']|["']$/g, "")} (${before.textTransform})`;
    }),
  );
}

const PALETTE_LOOKS = [
  ["light", "light", "en"],
  ["dark", "dark", "en"],
  ["rtl", "light", "ar"],
] as const;

test.describe("the command palette lies inside the window", () => {
  for (const [width, height] of SIZES) {
    for (const [look, theme, lang] of PALETTE_LOOKS) {
      test(`${width} × ${height}, ${look}`, async ({ page }) => {
        await page.setViewportSize({ width, height });
        await presetConfig(page, { theme });
        await page.addInitScript((l) => localStorage.setItem("lang", l), lang);
        await seedSessions(page, [seedSession("Overlays", conversation(2))]);
        await signIn(page);
        await chatReady(page);

        await openPalette(page);
        const actions = page.locator(".mantine-Spotlight-action");
        const palette = page.locator(".mantine-Spotlight-content");
        await expect(actions.first()).toBeVisible();
        await shot(page, palette, `palette-${width}x${height}-${look}`);
        await expectInside([
          ["search field", paletteSearch(page)],
          ["first action", actions.first()],
          ["palette", palette],
        ]);
        expect(await searchTextAndIcon(page), "search icon beside the query, not on it").toEqual({ overlap: false });
        expect(await groupHeadings(page)).toEqual(["#System (none)", "#Chat (none)"]);

        // the list scrolls inside the palette: its last action can be reached too
        await expectInside([["last action", actions.last()]]);
      });
    }
  }
});

// A conversation long enough to run past every window: eight messages of several lines each, the
// last one a tall diagram.
const LONG_LINES = Array.from(
  { length: 6 },
  (_, i) => `line ${i + 1} of a long message with words enough to wrap`,
).join("\n\n");
const CHAIN = Array.from({ length: 14 }, (_, i) => `  N${i} --> N${i + 1}`).join("\n");
const LONG_CONVERSATION: SeedMessage[] = [
  ...conversation(7, LONG_LINES),
  { role: "assistant", content: `A tall diagram:\n\n\`\`\`mermaid\ngraph TD\n${CHAIN}\n\`\`\`` },
];

/** On a window of 600 px or less the session list lies behind its button beside the page. */
async function openSessionList(page: Page, label = "Go To Chat List"): Promise<void> {
  if (page.viewportSize()!.width > 600) return;
  await page.getByRole("button", { name: label }).click();
  await expect(page.getByTestId("chat-item").first()).toBeInViewport();
  await settled(page.locator("#history-sidebar"));
}

const modalMode = (page: Page, title: string) => page.locator(".modal-mode").filter({ hasText: title }).last();
const dialogBox = (page: Page, title: string) => modalMode(page, title).locator("[role='dialog']").last();
const dialogBody = (page: Page, title: string) => dialogBox(page, title).locator("[data-dialog-body]");
const closeIcon = (page: Page, title: string) => dialogBox(page, title).getByRole("button", { name: "close" });

interface Overlay {
  name: string;
  // Where the overlay opens from, once signed in on the chat page.
  open: (page: Page) => Promise<void>;
  // The overlay's own box, which must lie wholly inside the window.
  box: (page: Page) => Locator;
  // What the user must see and reach: titles, bodies, actions.
  controls: (page: Page) => [string, Locator, "tall"?][];
  // A body that is taller than its box scrolls, with the wheel and with the keyboard.
  scrolls?: (page: Page) => Locator;
}

async function openExportPreview(page: Page, format: "text" | "image" | "json"): Promise<void> {
  await runCommand(page, "export", "Export");
  const dialog = modalMode(page, "Export Messages");
  await expect(dialog.locator("[data-selected]").first()).toBeVisible();
  await dialog.locator("select").selectOption(format);
  await dialog.getByText("Preview", { exact: true }).click();
}

const exportControls = (page: Page): [string, Locator, "tall"?][] => [
  ["title", dialogBox(page, "Export Messages").getByText("Export Messages", { exact: true })],
  ["close", closeIcon(page, "Export Messages")],
  ["step bar", dialogBox(page, "Export Messages").getByText("Select", { exact: true })],
  ["Download", dialogBox(page, "Export Messages").getByRole("button", { name: "Download" })],
  ["ShareGPT", dialogBox(page, "Export Messages").getByRole("button", { name: "ShareGPT" })],
];

const OVERLAYS: Overlay[] = [
  {
    name: "export dialog, select step",
    open: async (page) => {
      await runCommand(page, "export", "Export");
      await expect(modalMode(page, "Export Messages").locator("[data-selected]").first()).toBeVisible();
    },
    box: (page) => dialogBox(page, "Export Messages"),
    controls: (page) => [
      ["title", dialogBox(page, "Export Messages").getByText("Export Messages", { exact: true })],
      ["close", closeIcon(page, "Export Messages")],
      ["format", dialogBox(page, "Export Messages").locator("select")],
      ["Select All", dialogBox(page, "Export Messages").getByRole("button", { name: "Select All" })],
      ["last message", dialogBox(page, "Export Messages").locator("[data-selected]").last()],
    ],
    scrolls: (page) => dialogBody(page, "Export Messages"),
  },
  {
    name: "export dialog, image preview",
    open: (page) => openExportPreview(page, "image"),
    box: (page) => dialogBox(page, "Export Messages"),
    // a mobile screen offers no image copy
    controls: (page) => [
      ...exportControls(page),
      ...(page.viewportSize()!.width < 600
        ? []
        : ([["Copy", dialogBox(page, "Export Messages").getByRole("button", { name: "Copy", exact: true })]] as [
            string,
            Locator,
          ][])),
    ],
    scrolls: (page) => dialogBody(page, "Export Messages"),
  },
  {
    name: "export dialog, Markdown preview",
    open: (page) => openExportPreview(page, "text"),
    box: (page) => dialogBox(page, "Export Messages"),
    controls: (page) => [
      ...exportControls(page),
      ["Copy", dialogBox(page, "Export Messages").getByRole("button", { name: "Copy", exact: true })],
    ],
    scrolls: (page) => dialogBody(page, "Export Messages"),
  },
  {
    name: "export dialog, JSON preview",
    open: (page) => openExportPreview(page, "json"),
    box: (page) => dialogBox(page, "Export Messages"),
    controls: exportControls,
    scrolls: (page) => dialogBody(page, "Export Messages"),
  },
  {
    name: "mode editor",
    open: async (page) => {
      await page.goto("/modes");
      await page.getByRole("button", { name: "New mode" }).click();
      await expect(dialogBox(page, "Edit Mode")).toBeVisible();
    },
    box: (page) => dialogBox(page, "Edit Mode"),
    controls: (page) => [
      ["title", dialogBox(page, "Edit Mode").getByText(/^Edit Mode/)],
      ["close", closeIcon(page, "Edit Mode")],
      ["name", dialogBox(page, "Edit Mode").getByRole("textbox", { name: "Bot Name" })],
      ["last setting", dialogBox(page, "Edit Mode").locator("input[type='checkbox']").last()],
      ["Download", dialogBox(page, "Edit Mode").getByRole("button", { name: "Download" })],
      ["Clone", dialogBox(page, "Edit Mode").getByRole("button", { name: "Clone" })],
    ],
    scrolls: (page) => dialogBody(page, "Edit Mode"),
  },
  {
    name: "avatar picker of the mode editor",
    open: async (page) => {
      await page.goto("/modes");
      await page.getByRole("button", { name: "New mode" }).click();
      await dialogBox(page, "Edit Mode").getByTestId("mode-avatar-button").click();
      await expect(page.locator(".EmojiPickerReact")).toBeVisible();
    },
    box: (page) => page.locator(".EmojiPickerReact"),
    controls: (page) => [
      ["emoji search", page.locator(".EmojiPickerReact input")],
      ["first emoji", page.locator(".EmojiPickerReact button.epr-emoji").first()],
    ],
  },
  {
    name: "prompt list",
    open: async (page) => {
      await page.goto("/settings");
      await page.getByRole("button", { name: "Edit" }).click();
      await expect(dialogBox(page, "Prompt List")).toBeVisible();
    },
    box: (page) => dialogBox(page, "Prompt List"),
    controls: (page) => [
      ["title", dialogBox(page, "Prompt List").getByText("Prompt List", { exact: true })],
      ["close", closeIcon(page, "Prompt List")],
      ["search", dialogBox(page, "Prompt List").getByPlaceholder("Search Prompts")],
      ["Add One", dialogBox(page, "Prompt List").getByRole("button", { name: "Add One" })],
    ],
  },
  {
    name: "prompt editor",
    open: async (page) => {
      await page.goto("/settings");
      await page.getByRole("button", { name: "Edit" }).click();
      await dialogBox(page, "Prompt List").getByRole("button", { name: "Add One" }).click();
      await expect(dialogBox(page, "Edit Prompt")).toBeVisible();
    },
    box: (page) => dialogBox(page, "Edit Prompt"),
    controls: (page) => [
      ["title", dialogBox(page, "Edit Prompt").getByText("Edit Prompt", { exact: true })],
      ["close", closeIcon(page, "Edit Prompt")],
      ["prompt title", dialogBox(page, "Edit Prompt").locator("input")],
      ["prompt content", dialogBox(page, "Edit Prompt").locator("textarea")],
      ["Confirm", dialogBox(page, "Edit Prompt").getByRole("button", { name: "Confirm" })],
    ],
  },
  {
    name: "avatar picker of the settings page",
    open: async (page) => {
      await page.goto("/settings");
      await page.locator("[class*='_avatar_']").first().click();
      await expect(page.locator(".EmojiPickerReact")).toBeVisible();
    },
    box: (page) => page.locator(".EmojiPickerReact"),
    controls: (page) => [
      ["emoji search", page.locator(".EmojiPickerReact input")],
      ["first emoji", page.locator(".EmojiPickerReact button.epr-emoji").first()],
    ],
  },
  {
    name: "confirmation",
    open: async (page) => {
      await runCommand(page, "Delete All Chats");
      await expect(dialogBox(page, "Delete All Chats")).toBeVisible();
    },
    box: (page) => dialogBox(page, "Delete All Chats"),
    controls: (page) => [
      ["question", dialogBox(page, "Delete All Chats").getByText("Delete All Chats", { exact: true })],
      ["close", closeIcon(page, "Delete All Chats")],
      ["Cancel", dialogBox(page, "Delete All Chats").getByRole("button", { name: "Cancel" })],
      ["Confirm", dialogBox(page, "Delete All Chats").getByRole("button", { name: "Confirm" })],
    ],
  },
  {
    name: "diagram preview",
    open: async (page) => {
      // Fifteen nodes in a chain: larger than is drawn unasked.
      await lastBubble(page).getByRole("button", { name: "Draw diagram" }).click();
      const diagram = lastBubble(page).locator(".mermaid.no-dark");
      await expect(diagram.locator("svg")).toBeVisible();
      await diagram.click();
      await expect(page.locator(".modal-mode img[alt='preview']")).toBeVisible();
    },
    box: (page) => page.locator(".modal-mode [role='dialog']"),
    controls: (page) => [
      ["title", page.locator(".modal-mode").getByText("Long press or right click to save image")],
      ["close", page.locator(".modal-mode").getByRole("button", { name: "close" })],
      ["image", page.locator(".modal-mode img[alt='preview']"), "tall"],
    ],
    scrolls: (page) => page.locator(".modal-mode [data-dialog-body]"),
  },
  {
    name: "row menu of the last session",
    open: async (page) => {
      await page.goto("/");
      await openSessionList(page);
      const last = page.getByTestId("chat-item").last();
      await last.getByRole("button", { name: "Session menu" }).click();
      await expect(page.getByRole("menuitem", { name: "Delete" })).toBeVisible();
    },
    box: (page) => page.getByRole("menu"),
    controls: (page) => [
      ["Rename", page.getByRole("menuitem", { name: "Rename" })],
      ["Pin", page.getByRole("menuitem", { name: "Pin" })],
      ["Delete", page.getByRole("menuitem", { name: "Delete" })],
    ],
  },
  {
    name: "toast with its action",
    open: async (page) => {
      await runCommand(page, "Delete Chat");
      await expect(page.getByRole("status").filter({ hasText: "Chat Deleted" })).toBeVisible();
    },
    box: (page) => page.getByRole("status").filter({ hasText: "Chat Deleted" }),
    controls: (page) => [["Revert", page.getByRole("status").getByRole("button", { name: "Revert" })]],
  },
];

test.describe("every overlay lies inside the window", () => {
  for (const [width, height] of SIZES) {
    for (const overlay of OVERLAYS) {
      test(`${width} × ${height}: ${overlay.name}`, async ({ page }) => {
        await page.setViewportSize({ width, height });
        await answerEmojiImages(page);
        const sessions = Array.from({ length: 5 }, (_, i) =>
          seedSession(`Talk ${i + 1}`, i === 0 ? LONG_CONVERSATION : conversation(2)),
        );
        await seedSessions(page, sessions);
        await signIn(page);
        await chatReady(page);

        await overlay.open(page);
        const box = overlay.box(page);
        await shot(page, box, `${overlay.name.replace(/[^a-z]+/gi, "-")}-${width}x${height}`);
        await expect(box, "the whole overlay").toBeInViewport({ ratio: 1 });
        await expectInside(overlay.controls(page));

        if (overlay.scrolls) {
          const body = overlay.scrolls(page);
          const overflows = await body.evaluate((el) => el.scrollHeight > el.clientHeight + 1);
          if (!overflows) return;
          const top = () => body.evaluate((el) => el.scrollTop);
          await body.evaluate((el) => el.scrollTo({ top: 0 }));
          await body.hover({ position: { x: 8, y: 8 } });
          await page.mouse.wheel(0, 200);
          await expect.poll(top, "the wheel scrolls the body").toBeGreaterThan(0);
          await body.evaluate((el) => el.scrollTo({ top: 0 }));
          // the body, or the control inside it that the user last clicked (an export step)
          await expect
            .poll(() => body.evaluate((el) => el.contains(document.activeElement)), "the focus lies in the body")
            .toBe(true);
          await page.keyboard.press("PageDown");
          await expect.poll(top, "PageDown scrolls the body").toBeGreaterThan(0);
        }
      });
    }
  }
});

// Right to left, the overlays drawn outside the app's container turn with the page: each reads
// right to left, lies inside the window, and puts its start on the right.
const inlineStart = (outer: Locator, inner: Locator) =>
  Promise.all([outer.boundingBox(), inner.boundingBox()]).then(([o, i]) => ({
    // how far the inner element starts from the outer one's right edge, and from its left edge
    fromRight: Math.round(o!.x + o!.width - (i!.x + i!.width)),
    fromLeft: Math.round(i!.x - o!.x),
  }));

interface RtlOverlay {
  name: string;
  open: (page: Page) => Promise<void>;
  box: (page: Page) => Locator;
  // The element that starts a line of the overlay, which lies at its right end.
  first: (page: Page) => Locator;
  controls: (page: Page) => [string, Locator][];
}

const RTL_OVERLAYS: RtlOverlay[] = [
  {
    name: "confirmation",
    open: async (page) => {
      await runCommand(page, "Delete All Chats");
      await expect(page.getByRole("dialog")).toBeVisible();
    },
    box: (page) => page.getByRole("dialog"),
    first: (page) => page.getByRole("dialog").locator("[id]").first(),
    controls: (page) => [
      ["close", page.getByRole("dialog").getByRole("button", { name: "إغلاق" })],
      ["answers", page.getByRole("dialog").locator("[class*='modal-actions'] button")],
    ],
  },
  {
    name: "toast with its action",
    open: async (page) => {
      await runCommand(page, "Delete Chat");
      await expect(page.getByRole("status").filter({ hasText: "تم حذف المحادثة" })).toBeVisible();
    },
    box: (page) => page.getByRole("status").filter({ hasText: "تم حذف المحادثة" }),
    first: (page) => page.getByRole("status").getByText("تم حذف المحادثة"),
    controls: (page) => [["undo", page.getByRole("status").getByRole("button", { name: "تراجع" })]],
  },
  {
    name: "row menu",
    open: async (page) => {
      await page.goto("/");
      await openSessionList(page, "الانتقال إلى قائمة المحادثات");
      await page.getByTestId("chat-item").last().getByRole("button", { name: "قائمة المحادثة" }).click();
      await expect(page.getByRole("menu")).toBeVisible();
    },
    box: (page) => page.getByRole("menu"),
    first: (page) => page.getByRole("menuitem").first().locator("svg"),
    controls: (page) => [["items", page.getByRole("menuitem")]],
  },
];

test.describe("overlays right to left", () => {
  for (const [width, height] of [
    [600, 400],
    [960, 600],
  ] as const) {
    for (const overlay of RTL_OVERLAYS) {
      test(`${width} × ${height}: ${overlay.name}`, async ({ page }) => {
        await page.setViewportSize({ width, height });
        await page.addInitScript(() => localStorage.setItem("lang", "ar"));
        await seedSessions(page, [seedSession("Talk 1", conversation(2)), seedSession("Talk 2", conversation(2))]);
        await signIn(page);
        await chatReady(page);
        await expect(page.locator("html")).toHaveAttribute("dir", "rtl");

        await overlay.open(page);
        const box = overlay.box(page);
        await shot(page, box, `rtl-${overlay.name.replace(/[^a-z]+/gi, "-")}-${width}x${height}`);
        await expect(box).toHaveCSS("direction", "rtl");
        await expect(box, "the whole overlay").toBeInViewport({ ratio: 1 });
        const start = await inlineStart(box, overlay.first(page));
        expect(start.fromRight, "its start lies at its right end").toBeLessThan(start.fromLeft);
        const controls: [string, Locator][] = [];
        for (const [name, control] of overlay.controls(page)) {
          const n = await control.count();
          expect(n, name).toBeGreaterThan(0);
          for (let i = 0; i < n; i++) controls.push([`${name} ${i + 1}`, control.nth(i)]);
        }
        await expectInside(controls);
      });
    }
  }
});
