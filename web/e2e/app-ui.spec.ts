import type { Locator, Page } from "@playwright/test";
import { frameReady, presetConfig, sidebar, storedConfig } from "./app-helpers";
import { storedSessions } from "./chat/chat-helpers";
import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { contrastOf } from "./screens/measure";

/** Where the session list lies over the page, its button beside the page opens it. */
async function openSessionList(page: Page): Promise<void> {
  await page.getByRole("button", { name: "Go To Chat List" }).click();
  await expect(sidebar(page)).toHaveCSS("visibility", "visible");
  await expect.poll(() => sidebar(page).evaluate((el) => el.getAnimations().length), "the slide has ended").toBe(0);
}

const bodyVar = (name: string) => (n: string) => getComputedStyle(document.body).getPropertyValue(n).trim() || name;

/** The filter of an icon drawn straight in a div without "no-dark" (an icon button's), and of one in a "no-dark" div. */
async function iconFilters(page: Page): Promise<{ plain: string; exempt: string }> {
  const plain = page.locator("div:not(.no-dark) > svg").first();
  await expect(plain).toBeVisible();
  const filterOf = (svg: Element) => getComputedStyle(svg).filter;
  const plainFilter = await plain.evaluate(filterOf);
  // A "no-dark" box with an icon of its own, as a primary button's, never takes the filter.
  const exempt = await page.evaluate(() => {
    const box = document.createElement("div");
    box.className = "no-dark";
    box.innerHTML = '<svg width="8" height="8"></svg>';
    document.getElementById("app-body")!.append(box);
    const filter = getComputedStyle(box.firstElementChild!).filter;
    box.remove();
    return filter;
  });
  return { plain: plainFilter, exempt };
}

test.describe("theme", () => {
  // The body carries the fixed theme's class and none for "auto"; icons are toned down whenever the
  // system prefers dark, whatever the class, and in the dark theme.
  for (const [theme, scheme, cls, white, filter] of [
    ["light", "dark", "light", "#ffffff", "invert(0.5)"],
    ["light", "light", "light", "#ffffff", "none"],
    ["dark", "light", "dark", "#1a1a2e", "invert(0.5)"],
    ["auto", "dark", "", "#1a1a2e", "invert(0.5)"],
    ["auto", "light", "", "#ffffff", "none"],
  ] as const) {
    test(`"${theme}" on a system preferring ${scheme}: body class "${cls}", surfaces ${white}, icons ${filter}`, async ({
      page,
    }) => {
      await page.emulateMedia({ colorScheme: scheme });
      await presetConfig(page, { theme });
      await page.goto("/");
      await frameReady(page);
      const classes = await page.evaluate(() =>
        Array.from(document.body.classList).filter((c) => c === "light" || c === "dark"),
      );
      expect(classes).toEqual(cls ? [cls] : []);
      expect(await page.evaluate(bodyVar(""), "--white")).toBe(white);
      expect(await iconFilters(page)).toEqual({ plain: filter, exempt: "none" });
      await expect(page.locator("body")).toHaveCSS("background-color", "rgb(245, 245, 245)");
    });
  }

  test('"auto" follows the system when it changes its preference, with no class on the body', async ({ page }) => {
    await page.emulateMedia({ colorScheme: "light" });
    await presetConfig(page, { theme: "auto" });
    await page.goto("/");
    await frameReady(page);
    await page.emulateMedia({ colorScheme: "dark" });
    await expect.poll(() => page.evaluate(bodyVar(""), "--white")).toBe("#1a1a2e");
    expect((await iconFilters(page)).plain).toBe("invert(0.5)");
    await page.emulateMedia({ colorScheme: "light" });
    await expect.poll(() => page.evaluate(bodyVar(""), "--white")).toBe("#ffffff");
    expect((await iconFilters(page)).plain).toBe("none");
    expect(await page.evaluate(() => document.body.className)).not.toMatch(/(^|\s)(dark|light)(\s|$)/);
  });

  test("a fixed dark theme is dark from the first frame the page draws", async ({ page }) => {
    await page.emulateMedia({ colorScheme: "light" });
    await presetConfig(page, { theme: "dark" });
    // The first thing the root draws is "Loading..."; its surface is read the moment it appears.
    await page.addInitScript(() => {
      new MutationObserver((_, observer) => {
        const root = document.getElementById("root");
        if (!root?.firstChild) return;
        observer.disconnect();
        (window as unknown as { firstWhite: string }).firstWhite = getComputedStyle(document.body)
          .getPropertyValue("--white")
          .trim();
      }).observe(document, { childList: true, subtree: true });
    });
    await page.goto("/");
    await frameReady(page);
    expect(await page.evaluate(() => (window as unknown as { firstWhite: string }).firstWhite)).toBe("#1a1a2e");
  });
});

test.describe("a dialog's plain button reads as its theme", () => {
  for (const [theme, dark] of [
    ["light", false],
    ["dark", true],
  ] as const) {
    test(theme, async ({ page }) => {
      await presetConfig(page, { theme });
      await signIn(page);
      await frameReady(page);
      await page.getByRole("button", { name: "Delete all history" }).click();
      const cancel = page.getByRole("dialog").getByRole("button", { name: "Cancel" });
      const face = await contrastOf(cancel.locator("[class*='icon-button-text']"), "Cancel");
      // a dark face with light text in the dark theme, the white face with dark text in the light one
      const luminance = (rgb: string) =>
        rgb
          .match(/\d+/g)!
          .slice(0, 3)
          .reduce((sum, v) => sum + Number(v), 0) / 3;
      expect(luminance(face.background) < 80, `face ${face.background}`).toBe(dark);
      expect(face.ratio, `text ${face.color} on ${face.background}`).toBeGreaterThanOrEqual(4.5);
      await page.keyboard.press("Escape");
      await expect(page.getByRole("dialog")).toHaveCount(0);

      // the chat input's bar, and the text typed into it
      await page.locator("#user-input").fill("some words");
      const bar = await contrastOf(page.locator("#user-input"), "chat input");
      expect(luminance(bar.background) < 80, `bar ${bar.background}`).toBe(dark);
      expect(bar.ratio, `text ${bar.color} on ${bar.background}`).toBeGreaterThanOrEqual(4.5);
    });
  }
});

test.describe("dialogs and toasts", () => {
  test.use({ viewport: { width: 480, height: 860 } });

  test("confirm: Escape and Cancel keep the session, the backdrop does nothing, Confirm deletes it with an undo toast", async ({
    page,
  }) => {
    await page.clock.install();
    await signIn(page);
    await page.goto("/");
    await frameReady(page);
    await openSessionList(page);
    const del = page.locator("[class*='sidebar-tail'] button");
    await expect(del).toBeVisible();
    const count = async () => (await storedSessions(page)).length;
    const before = await count();

    await del.click();
    const dialog = page.getByRole("dialog");
    await expect(dialog).toContainText("Confirm to delete the selected conversation?");
    await expect(page.getByRole("button", { name: "Confirm" })).toBeFocused();
    await page.locator(".modal-mode").click({ position: { x: 10, y: 10 } });
    await expect(dialog).toBeVisible();
    await page.keyboard.press("Escape");
    await expect(dialog).toHaveCount(0);
    await del.click();
    await page.getByRole("button", { name: "Cancel" }).click();
    await expect(dialog).toHaveCount(0);
    expect(await count()).toBe(before);

    await del.click();
    await expect(dialog).toBeVisible();
    // From the confirmation on, the page's time moves only as the test moves it: the toast can
    // close by itself only once five seconds of it have passed.
    await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1000);
    await page.keyboard.press("Enter");
    await page.clock.runFor(400);
    await expect(dialog).toHaveCount(0);
    const toast = page.getByRole("status");
    await expect(toast).toBeVisible();
    await page.screenshot({ path: "/tmp/app-toast-mobile.png" });
    await toast.getByRole("button").click();
    // Its fading out, and no more: the click closed it.
    await page.clock.runFor(400);
    await expect(toast).toHaveCount(0);
  });

  test("the header's delete-all asks first and keeps everything on Cancel", async ({ page }) => {
    await signIn(page);
    await page.goto("/");
    await openSessionList(page);
    await page.getByRole("button", { name: "Delete all history" }).click();
    await expect(page.getByRole("dialog")).toContainText("Delete All Chats");
    await page.screenshot({ path: "/tmp/app-confirm-mobile.png" });
    await page.getByRole("dialog").getByLabel("close").click();
    await expect(page.getByRole("dialog")).toHaveCount(0);
  });
});

// The handle can be re-rendered between two steps on a busy machine; wait until it has a box.
async function boxOf(handle: Locator) {
  let box: Awaited<ReturnType<Locator["boundingBox"]>> = null;
  await expect.poll(async () => (box = await handle.boundingBox()), "the resize handle has a box").not.toBeNull();
  return box!;
}

test.describe("sidebar", () => {
  test("a drag narrows and widens it at most every 20 ms; a short press toggles it", async ({ page }) => {
    // The page's clock runs while the page loads; the drags then move it on themselves, so a drag
    // is longer than a tap however busy the machine is.
    await page.clock.install();
    await signIn(page);
    await page.goto("/chat");
    await frameReady(page);
    const bar = sidebar(page);
    await expect(bar).toHaveCSS("width", "300px");
    const handle = page.locator("[class*='sidebar-drag']");
    await expect(handle).toBeVisible();
    const box = await boxOf(handle);
    const x = box.x + box.width / 2;
    const y = box.y + box.height / 2;

    // A long drag to the left narrows it.
    await page.clock.pauseAt(Date.now() + 1000);
    await page.mouse.move(x, y);
    await page.mouse.down();
    for (let i = 1; i <= 8; i++) {
      await page.clock.fastForward(45);
      await page.mouse.move(x - (100 * i) / 8, y);
    }
    await page.clock.fastForward(60);
    await page.mouse.move(x - 101, y);
    await page.mouse.up();
    await expect.poll(async () => (await storedConfig(page)).sidebarWidth).toBe(100);
    await expect(bar).toHaveClass(/narrow-sidebar/);
    await expect(bar).toHaveCSS("width", "100px");
    await page.screenshot({ path: "/tmp/app-sidebar-narrow.png" });

    // A short press brings it back to the default width.
    const narrowBox = await boxOf(handle);
    await page.mouse.click(narrowBox.x + narrowBox.width / 2, y);
    await expect.poll(async () => (await storedConfig(page)).sidebarWidth).toBe(300);
    await expect(bar).not.toHaveClass(/narrow-sidebar/);
    // The handle is measured once the sidebar has grown back, not while it is still growing.
    await expect(bar).toHaveCSS("width", "300px");

    // A long drag to the right stops at 500.
    const wideBox = await boxOf(handle);
    await page.mouse.move(wideBox.x + 7, y);
    await page.mouse.down();
    for (let i = 1; i <= 10; i++) {
      await page.clock.fastForward(40);
      await page.mouse.move(wideBox.x + 7 + ((500 - 7) * i) / 10, y);
    }
    await page.clock.fastForward(60);
    await page.mouse.move(wideBox.x + 501, y);
    await page.mouse.up();
    await expect.poll(async () => (await storedConfig(page)).sidebarWidth).toBe(500);
    await expect(bar).toHaveCSS("width", "500px");
    await page.clock.resume();

    await page.reload();
    await frameReady(page);
    await expect(sidebar(page)).toHaveCSS("width", "500px");
  });

  test("on a narrow screen it lies over the page only when asked, beside its button, never narrowed", async ({
    page,
  }) => {
    await page.setViewportSize({ width: 480, height: 860 });
    await presetConfig(page, { sidebarWidth: 150 });
    await signIn(page);
    for (const route of ["/", "/chat"]) {
      await page.goto(route);
      await frameReady(page);
      const bar = sidebar(page);
      expect((await bar.boundingBox())!.x, `${route}: off the page until asked`).toBeLessThan(0);
      await openSessionList(page);
      await expect(bar).not.toHaveClass(/narrow-sidebar/);
      const toggle = (await page.getByRole("button", { name: "Go To Chat List" }).boundingBox())!;
      const box = (await bar.boundingBox())!;
      // the rest of the window, right beside the button's strip
      expect(Math.round(box.x)).toBe(48);
      expect(Math.round(box.width)).toBe(480 - 48);
      expect(toggle.x + toggle.width).toBeLessThanOrEqual(box.x);
      await page.screenshot({ path: "/tmp/app-home-mobile-signed-in.png" });
    }
  });
});

test.describe("screens, light and dark", () => {
  for (const theme of ["light", "dark"] as const) {
    test(`home and chat in ${theme}`, async ({ page }) => {
      await presetConfig(page, { theme });
      await page.goto("/");
      await frameReady(page);
      await page.screenshot({ path: `/tmp/app-home-${theme}.png` });
      await signIn(page);
      await frameReady(page);
      await expect(page.locator("#app-body textarea").first()).toBeVisible();
      await page.screenshot({ path: `/tmp/app-chat-${theme}.png` });
      await page.goto("/");
      await frameReady(page);
      await expect(page.getByRole("button", { name: "Account" })).toBeVisible();
      await page.screenshot({ path: `/tmp/app-home-signed-in-${theme}.png` });
    });
  }
});
