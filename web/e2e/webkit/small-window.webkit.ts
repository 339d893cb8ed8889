import { describe, it } from "vitest";
import { button, expect, inWindow, markShownToasts, signIn } from "./page";
import { type Browser, until, windowPerTest } from "./shell-window";

const ROWS = '//*[@data-testid="chat-item"]';
const TOGGLE = "the session list's button";

const innerSize = (browser: Browser) => browser.execute(() => ({ width: innerWidth, height: innerHeight }));

/** Shrinks the window until its page is 600 × 400, the smallest the shell allows. */
async function smallestWindow(browser: Browser): Promise<void> {
  await browser.setWindowRect(null, null, 600, 400);
  // The rectangle may count the frame: take what the page lost to it off the request.
  const inner = await until(
    () => innerSize(browser),
    (s) => s.width <= 700,
    (s) => `the page is ${JSON.stringify(s)}`,
  );
  const rect = await browser.getWindowRect();
  if (inner.width !== 600 || inner.height !== 400)
    await browser.setWindowRect(null, null, rect.width - (inner.width - 600), rect.height - (inner.height - 400));
  await until(
    () => innerSize(browser),
    (s) => s.width === 600 && s.height === 400,
    (s) => `the page is ${JSON.stringify(s)}, not 600 × 400`,
  );
}

const rowCount = (browser: Browser) =>
  browser.execute(() => document.querySelectorAll('[data-testid="chat-item"]').length);

describe("the smallest window", () => {
  const win = windowPerTest();

  it("opens the session list, a row's menu, and deletes a session through it", async () => {
    const { browser } = win();
    await signIn(browser);
    await smallestWindow(browser);
    // Two more sessions, made as a user makes them. A click within 100 ms of the last creation is
    // taken as the same one, so a swallowed click is made again until the row is there.
    for (const target of [2, 3]) {
      await until(
        async () => {
          if ((await rowCount(browser)) < target) await (await button(browser, "New Chat")).click();
          return rowCount(browser);
        },
        (n) => n >= target,
        (n) => `the list holds ${n} sessions, not ${target}`,
      );
    }
    const made = await rowCount(browser);
    await win().shot("small-window-chat");

    const toggle = await inWindow(browser, '//button[@aria-controls="history-sidebar"]', TOGGLE);
    await toggle.click();
    await inWindow(browser, `(${ROWS})[1]`, "the first session");
    await until(
      () => rowCount(browser),
      (n) => n === made,
      (n) => `the list holds ${n} sessions, not ${made}`,
    );
    const menuButton = await inWindow(
      browser,
      `(${ROWS})[last()]//button[@aria-label="Session menu"]`,
      "the last row's menu button",
    );
    await menuButton.click();
    const del = await inWindow(browser, '//*[@role="menuitem"][normalize-space(.)="Delete"]', "the menu's Delete");
    for (const item of ["Rename", "Pin"])
      await inWindow(browser, `//*[@role="menuitem"][normalize-space(.)="${item}"]`, `the menu's ${item}`);
    await win().shot("small-window-row-menu");
    await del.click();

    await inWindow(browser, '//*[@role="dialog"]', "the confirmation");
    await markShownToasts(browser);
    await (await button(browser, "Confirm")).click();
    await inWindow(
      browser,
      '//*[@role="status"][not(@data-seen)][.//button[normalize-space(.)="Revert"]]',
      "the undo toast",
    );
    await until(
      () => rowCount(browser),
      (n) => n === made - 1,
      (n) => `the list holds ${n} sessions after the delete, not ${made - 1}`,
    );
    // the list stays open beside the page, its rows within reach
    await inWindow(browser, `(${ROWS})[last()]`, "the remaining last session");
    await win().shot("small-window-deleted");

    // and its button closes it again
    await toggle.click();
    await until(
      () => browser.execute(() => getComputedStyle(document.getElementById("history-sidebar")!).visibility),
      (v) => v === "hidden",
      (v) => `the session list is still ${v}`,
    );
    expect(await rowCount(browser)).toBe(2);
  });
});
