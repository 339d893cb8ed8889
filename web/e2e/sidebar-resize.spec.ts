// The sidebar's resize handle and its narrow rows, driven with the mouse and with a touch drag
// that the browser cancels, left to right and right to left.
import type { Page } from "@playwright/test";
import { frameReady, presetConfig, sidebar, storedConfig } from "./app-helpers";
import { chatReady } from "./chat/chat-helpers";
import { conversation, seedSession, seedSessions } from "./chat/seed";
import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";

const handle = (page: Page) => page.locator("[class*='sidebar-drag_']");
const storedWidth = async (page: Page) => (await storedConfig(page)).sidebarWidth;

async function openChat(page: Page, lang: string, config: Record<string, unknown> = {}) {
  await page.addInitScript((l) => localStorage.setItem("lang", l), lang);
  await presetConfig(page, { sidebarWidth: 300, ...config });
  const robot = seedSession("Robot talk", conversation(12));
  robot.mode = { ...robot.mode, avatar: "1f916" } as typeof robot.mode;
  await seedSessions(page, [robot, seedSession("Second talk", conversation(3))]);
  // The page's clock runs as usual while the page loads; a drag test then stops it (holdClock).
  await page.clock.install();
  await signIn(page);
  await chatReady(page);
  await frameReady(page);
}

/** Stops the page's clock: the test moves it on itself, past the handle's 20 ms pace and the 300 ms of a tap, or not. */
async function holdClock(page: Page): Promise<void> {
  await page.clock.pauseAt(Date.now() + 1000);
}

async function handleCentre(page: Page): Promise<{ x: number; y: number }> {
  const box = (await handle(page).boundingBox())!;
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

// Moves slower than the handle's 20 ms pace, so every step is taken.
async function dragBy(page: Page, dx: number) {
  const { x, y } = await handleCentre(page);
  await page.mouse.move(x, y);
  await page.mouse.down();
  // longer than 300 ms in all, so the release does not count as a tap
  for (let i = 1; i <= 5; i++) {
    await page.clock.fastForward(60);
    await page.mouse.move(x + (dx * i) / 5, y);
  }
  await page.clock.fastForward(100);
  await page.mouse.move(x + dx, y + 1);
  await page.mouse.up();
}

/** Sends one pointer event as the browser would, on the handle or on the window. */
function firePointer(
  page: Page,
  type: string,
  x: number,
  y: number,
  target: "handle" | "window",
  pointerType = "touch",
) {
  return page.evaluate(
    ([t, cx, cy, where, kind]) => {
      const init = { clientX: cx, clientY: cy, pointerId: 7, pointerType: kind, bubbles: true, isPrimary: true };
      const el = where === "handle" ? document.querySelector("[class*='sidebar-drag_']")! : window;
      el.dispatchEvent(new PointerEvent(t, init));
    },
    [type, x, y, target, pointerType] as const,
  );
}

test.describe("sidebar resize handle", () => {
  for (const [lang, direction] of [
    ["en", "ltr"],
    ["ar", "rtl"],
  ] as const) {
    test(`"${lang}" (${direction}): the handle sits on the edge toward the content and dragging toward it widens the sidebar`, async ({
      page,
    }) => {
      await openChat(page, lang);
      const side = (await sidebar(page).boundingBox())!;
      const content = (await page.locator("#app-body").boundingBox())!;
      const grip = (await handle(page).boundingBox())!;
      if (direction === "ltr") {
        expect(content.x).toBeGreaterThanOrEqual(side.x + side.width - 1);
        // (inside the sidebar's 1 px border)
        expect(Math.abs(grip.x + grip.width - (side.x + side.width))).toBeLessThanOrEqual(2);
      } else {
        expect(content.x + content.width).toBeLessThanOrEqual(side.x + 1);
        expect(Math.abs(grip.x - side.x)).toBeLessThanOrEqual(2);
      }
      // the header mirrors as a whole: the account control at the end, away from the title
      const title = (await page.locator(".window-header-main-title").boundingBox())!;
      const account = (await page.getByRole("button", { name: lang === "ar" ? "الحساب" : "Account" }).boundingBox())!;
      if (direction === "ltr") expect(account.x).toBeGreaterThan(title.x + title.width);
      else expect(account.x + account.width).toBeLessThan(title.x);
      await page.screenshot({ path: test.info().outputPath(`sidebar-${lang}.png`) });

      const toward = direction === "ltr" ? 100 : -100;
      await holdClock(page);
      await dragBy(page, toward);
      expect(await storedWidth(page)).toBe(400);
      await expect(sidebar(page)).toHaveCSS("width", "400px");
      await dragBy(page, -toward * 1.5);
      expect(await storedWidth(page)).toBe(250);
    });
  }

  test("a touch drag the browser cancels ends the resize: later hovering changes nothing", async ({ page }) => {
    await openChat(page, "en");
    await holdClock(page);
    const { x, y } = await handleCentre(page);
    const fire = (type: string, px: number, target: "handle" | "window") => firePointer(page, type, px, y, target);
    await fire("pointerdown", x, "handle");
    for (let i = 1; i <= 3; i++) {
      await page.clock.fastForward(40);
      await fire("pointermove", x + 20 * i, "window");
    }
    // longer than a tap, so the cancel does not toggle the width
    await page.clock.fastForward(350);
    await fire("pointercancel", x + 60, "window");
    const afterCancel = await storedWidth(page);
    expect(afterCancel).toBe(360);

    // hover with no button pressed, across the page
    for (const px of [x + 150, x - 120, x + 300]) {
      await page.mouse.move(px, y);
      await page.clock.fastForward(40);
    }
    expect(await storedWidth(page)).toBe(afterCancel);
    await expect(sidebar(page)).toHaveCSS("width", `${afterCancel}px`);
  });
});

// A quick drag: moves closer together than the 20 ms pace are dropped, but the gesture's end is
// not. A release ends where the pointer let go; a cancel, which carries no position of its own
// (browsers send 0), where the pointer last moved.
const ENDINGS = [
  ["a release", "pointerup", "mouse", (x: number) => x],
  ["a cancelled touch", "pointercancel", "touch", () => 0],
] as const;

test.describe("the end of a quick drag", () => {
  for (const [ending, type, pointerType, endX] of ENDINGS) {
    test(`${ending} sets the width where the pointer ended, while moves in between keep the pace`, async ({ page }) => {
      await openChat(page, "en");
      await holdClock(page);
      const { x, y } = await handleCentre(page);
      const fire = (t: string, px: number, target: "handle" | "window" = "window") =>
        firePointer(page, t, px, y, target, pointerType);
      await fire("pointerdown", x, "handle");
      await page.clock.fastForward(400);
      await fire("pointermove", x + 50);
      expect(await storedWidth(page), "a move after the pace is taken").toBe(350);
      await fire("pointermove", x + 80);
      expect(await storedWidth(page), "a move within 20 ms of the last is dropped").toBe(350);
      await page.clock.fastForward(25);
      await fire("pointermove", x + 90);
      expect(await storedWidth(page)).toBe(390);
      await fire("pointermove", x + 100);
      expect(await storedWidth(page)).toBe(390);
      await fire(type, endX(x + 100));
      expect(await storedWidth(page), "the end is never dropped").toBe(400);
      await expect(sidebar(page)).toHaveCSS("width", "400px");
    });
  }

  test("a press shorter than a tap still toggles, wherever the pointer let go", async ({ page }) => {
    await openChat(page, "en");
    await holdClock(page);
    const { x, y } = await handleCentre(page);
    await firePointer(page, "pointerdown", x, y, "handle", "mouse");
    await page.clock.fastForward(100);
    await firePointer(page, "pointermove", x + 40, y, "window", "mouse");
    await firePointer(page, "pointerup", x + 40, y, "window", "mouse");
    expect(await storedWidth(page)).toBe(100);
    await expect(sidebar(page)).toHaveCSS("width", "100px");
  });
});

test.describe("narrow sidebar", () => {
  for (const lang of ["en", "ar"]) {
    test(`"${lang}": every narrow row shows its avatar and its count whole`, async ({ page }) => {
      await openChat(page, lang, { sidebarWidth: 100 });
      const rows = page.getByTestId("chat-item");
      await expect(rows).toHaveCount(2);
      await page.screenshot({ path: test.info().outputPath(`narrow-${lang}.png`) });
      // The first session's mode has an avatar (1f916); its image comes with the emoji chunk.
      await expect(rows.nth(0).locator("img[src*='/1f916.png']")).toBeVisible();
      for (const [i, count] of [
        [0, "12"],
        [1, "3"],
      ] as const) {
        const row = rows.nth(i);
        const figures = await row.evaluate((el) => {
          const box = (e: Element) => e.getBoundingClientRect();
          const button = el.querySelector("button")!;
          const counter = el.querySelector("[class*='chat-item-narrow-count_']")!;
          const avatar = el.querySelector("[class*='chat-item-avatar_']")!;
          const within = (inner: DOMRect, outer: DOMRect) =>
            inner.width > 0 &&
            inner.left >= outer.left - 0.5 &&
            inner.right <= outer.right + 0.5 &&
            inner.top >= outer.top - 0.5 &&
            inner.bottom <= outer.bottom + 0.5;
          return {
            count: counter.textContent,
            countWhole: within(box(counter), box(button)) && counter.scrollWidth <= Math.ceil(box(counter).width) + 1,
            avatarImage: avatar.querySelector("img")?.getAttribute("src")?.split("/").pop() ?? "",
            avatarWhole: within(box(avatar), box(el)) && within(box(avatar), box(button)),
          };
        });
        expect(figures).toEqual({
          count,
          countWhole: true,
          avatarImage: i === 0 ? "1f916.png" : "",
          avatarWhole: true,
        });
      }
    });
  }
});
