// The smallest windows: at 600 px and less the session list lies over the page, closed until the
// user opens it from the button beside the page, and the page's own content is never covered
// unasked. The layout follows the window as it is resized, whatever width the page loaded at.
import type { Locator, Page } from "@playwright/test";
import { chatReady, input, storedSessions } from "./chat/chat-helpers";
import { conversation, seedSession, seedSessions } from "./chat/seed";
import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";

const toggle = (page: Page) => page.getByRole("button", { name: "Go To Chat List" });
const rows = (page: Page) => page.getByTestId("chat-item");
const sidebar = (page: Page) => page.locator("#history-sidebar");

/** A click at the element's centre lands on it (or inside it): nothing is drawn over it. */
function hitAtCentre(el: Locator): Promise<boolean> {
  return el.evaluate((node) => {
    const r = node.getBoundingClientRect();
    const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return r.width > 0 && hit !== null && (hit === node || node.contains(hit));
  });
}

async function expectReached(el: Locator, name: string): Promise<void> {
  // (all of it, but for rounding)
  await expect(el, name).toBeInViewport({ ratio: 0.99 });
  await expect.poll(() => hitAtCentre(el), `${name}: nothing covers it`).toBe(true);
}

/** Waits until the sidebar's slide has ended. */
async function slid(page: Page): Promise<void> {
  await expect.poll(() => sidebar(page).evaluate((el) => el.getAnimations().length)).toBe(0);
}

async function openOnChat(page: Page, width: number, height: number): Promise<void> {
  await page.setViewportSize({ width, height });
  await seedSessions(page, [seedSession("First talk", conversation(2)), seedSession("Second talk", conversation(2))]);
  await signIn(page);
  await chatReady(page);
}

for (const [width, height] of [
  [600, 400],
  [599, 400],
] as const) {
  test.describe(`a ${width} × ${height} window`, () => {
    test("opens and closes the session list from a visible button", async ({ page }) => {
      await openOnChat(page, width, height);
      await expect(rows(page).first(), "closed until asked").toBeHidden();
      await expectReached(toggle(page), "the session list's button");
      await expect(toggle(page)).toHaveAttribute("aria-expanded", "false");
      await expectReached(input(page), "the chat input");

      await toggle(page).click();
      await expect(toggle(page)).toHaveAttribute("aria-expanded", "true");
      await slid(page);
      await expectReached(rows(page).first(), "the first session");
      await expectReached(
        rows(page).last().getByRole("button", { name: "Session menu" }),
        "the last row's menu button",
      );
      // the button stays where it was, and closes it again
      await expectReached(toggle(page), "the session list's button, open");
      await toggle(page).click();
      await expect(rows(page).first()).toBeHidden();

      // a click beside it closes it, where it leaves room beside it (below 600 px it fills the window)
      if (width === 600) {
        await toggle(page).click();
        await slid(page);
        await page.mouse.click(width - 20, height / 2);
        await expect(rows(page).first()).toBeHidden();
      }

      // Escape closes it and gives the focus back to the button; the chat page's own Escape,
      // which deletes the conversation, is not run
      await toggle(page).click();
      await slid(page);
      await rows(page).first().getByRole("button").first().focus();
      await page.keyboard.press("Escape");
      await expect(rows(page).first()).toBeHidden();
      await expect(toggle(page)).toBeFocused();
      expect(await storedSessions(page)).toHaveLength(2);

      // picking a session opens it and closes the list
      await toggle(page).click();
      await slid(page);
      await rows(page).last().getByText("Second talk").click();
      await expect(rows(page).first()).toBeHidden();
      await toggle(page).click();
      await expect(rows(page).last()).toHaveClass(/chat-item-selected/);
    });

    test("keeps the closed list out of the keyboard's way and lets the keyboard open it", async ({ page }) => {
      await openOnChat(page, width, height);
      await toggle(page).focus();
      await page.keyboard.press("Tab");
      await expect(sidebar(page).locator(":focus"), "the closed list takes no focus").toHaveCount(0);

      await toggle(page).focus();
      await page.keyboard.press("Enter");
      await expect(toggle(page)).toHaveAttribute("aria-expanded", "true");
      await page.keyboard.press("Tab");
      await expect(sidebar(page).locator(":focus"), "Tab goes on into the open list").toHaveCount(1);
    });

    test("shows the home page uncovered", async ({ page }) => {
      await openOnChat(page, width, height);
      await page.goto("/");
      await expect(page.getByRole("heading", { name: "Tallowmere" })).toBeVisible();
      await expect(rows(page).first()).toBeHidden();
      await expectReached(page.getByRole("heading", { name: "Tallowmere" }), "the title");
      await expectReached(page.getByPlaceholder("Ask anything..."), "the home input");
      await expectReached(page.getByText("Summarize this document"), "the first suggestion");
      await expectReached(toggle(page), "the session list's button");
    });
  });
}

test("a page loaded at 500 px follows the window as it widens to 1 280 px and narrows again", async ({ page }) => {
  await openOnChat(page, 500, 700);
  const content = page.locator("#app-body");
  const widthOf = (el: Locator) => el.evaluate((node) => Math.round(node.getBoundingClientRect().width));
  expect(await widthOf(content)).toBeGreaterThan(400);
  await expect(rows(page).first()).toBeHidden();

  await page.setViewportSize({ width: 1280, height: 800 });
  await expect(toggle(page)).toHaveCount(0);
  await expect.poll(() => widthOf(sidebar(page)), "the sidebar at its stored width").toBe(300);
  await expect.poll(() => widthOf(content), "the chat page beside it").toBeGreaterThan(900);
  await expectReached(rows(page).first(), "the first session");
  await expectReached(input(page), "the chat input");
  const sidebarBox = await sidebar(page).boundingBox();
  const contentBox = await content.boundingBox();
  expect(contentBox!.x, "the page starts where the sidebar ends").toBeGreaterThanOrEqual(
    sidebarBox!.x + sidebarBox!.width - 1,
  );

  await page.setViewportSize({ width: 500, height: 700 });
  await expect(rows(page).first()).toBeHidden();
  await expectReached(toggle(page), "the session list's button");
  expect(await widthOf(content)).toBeGreaterThan(400);
  await expectReached(input(page), "the chat input");
});
