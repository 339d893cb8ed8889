// Every overlay lies inside the window: at the smallest window the desktop shell allows, at its
// default size and at a large screen, each overlay's title, body and actions can be seen and
// reached (scrolled into view only where the user can scroll). The palette is checked in light,
// dark and right to left. Screenshots of every case are kept under test-results/.
import type { Locator, Page } from "@playwright/test";
import { presetConfig } from "./app-helpers";
import { chatReady } from "./chat/chat-helpers";
import { conversation, seedSession, seedSessions } from "./chat/seed";
import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { openPalette, paletteSearch } from "./palette/palette-helpers";
import { unreachable } from "./screens/measure";

const SIZES = [
  [600, 400],
  [960, 600],
  [1920, 1080],
] as const;

/** Waits until the overlay's entrance has ended (endless animations such as loading dots aside). */
async function settled(overlay: Locator): Promise<void> {
  await expect
    .poll(() =>
      overlay.evaluate(
        (el) => el.getAnimations({ subtree: true }).filter((a) => a.effect?.getComputedTiming().iterations !== Infinity).length,
      ),
    )
    .toBe(0);
}

async function shot(page: Page, overlay: Locator, name: string): Promise<void> {
  await settled(overlay);
  await page.screenshot({ path: test.info().outputPath(`${name}.png`) });
}

/** Each control, brought into view as the user could (scrolling only what scrolls), lies inside the window. */
async function expectInside(controls: [string, Locator][]): Promise<void> {
  expect(await unreachable(controls)).toEqual([]);
  for (const [name, control] of controls) await expect(control.first(), name).toBeInViewport();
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
