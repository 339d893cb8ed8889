import { describe, it } from "vitest";
import { button, expect, inWindow, runCommand, scrolledInWindow, signIn, typeInto, waitForPath } from "./page";
import { type Browser, until, windowPerTest } from "./shell-window";

const row = (title: string) => `//*[contains(@class, "_list-item_")][.//*[normalize-space(text())="${title}"]]`;
const dialog = (title: string) => `//*[@role="dialog"][.//*[normalize-space(text())="${title}"]]`;

/** Picks the option of a settings row's select, as the user picks it from the list. */
async function choose(browser: Browser, title: string, value: string): Promise<void> {
  const select = await scrolledInWindow(browser, `${row(title)}//select`, `the ${title} select`);
  await select.selectByAttribute("value", value);
}

/**
 * Whether the two characters draw as different shapes in the page's font: a machine without a
 * font for them draws both as the same empty box.
 */
const drawnApart = (browser: Browser, a: string, b: string) =>
  browser.execute(
    (first: string, second: string) => {
      const draw = (text: string) => {
        const canvas = document.createElement("canvas");
        canvas.width = canvas.height = 48;
        const context = canvas.getContext("2d")!;
        context.font = `32px ${getComputedStyle(document.body).fontFamily}`;
        context.fillText(text, 4, 38);
        return context.getImageData(0, 0, 48, 48).data.join(",");
      };
      return draw(first) !== draw(second);
    },
    a,
    b,
  );

/** Whether the emoji draws in colour (a colour emoji font), not as a grey outline or a box. */
const drawnInColour = (browser: Browser, emoji: string) =>
  browser.execute((text: string) => {
    const canvas = document.createElement("canvas");
    canvas.width = canvas.height = 48;
    const context = canvas.getContext("2d")!;
    context.font = `32px ${getComputedStyle(document.body).fontFamily}`;
    context.fillText(text, 4, 38);
    const d = context.getImageData(0, 0, 48, 48).data;
    for (let i = 0; i < d.length; i += 4)
      if (d[i + 3] > 0 && (Math.abs(d[i] - d[i + 1]) > 40 || Math.abs(d[i + 1] - d[i + 2]) > 40)) return true;
    return false;
  }, emoji);

describe("the settings page in the window", () => {
  const win = windowPerTest();

  it("sets the theme, keeps a prompt in the library and switches the language", async () => {
    const { browser } = win();
    await signIn(browser);
    await runCommand(browser, "settings", "Settings");
    await waitForPath(browser, "/settings");

    await choose(browser, "Theme", "dark");
    await until(
      () => browser.execute(() => document.body.className),
      (c) => /\bdark\b/.test(c),
      (c) => `the body's classes are "${c}"`,
    );
    // The dark set is chosen by the root's scheme: this engine must apply it to the body.
    await until(
      () => browser.execute(() => getComputedStyle(document.body).getPropertyValue("--white").trim()),
      (white) => white === "#1a1a2e",
      (white) => `the body's surface colour is "${white}"`,
    );
    await win().shot("settings-dark");

    await (
      await scrolledInWindow(
        browser,
        `${row("Prompt List")}//button[normalize-space(.)="Edit"]`,
        "the prompt list's Edit",
      )
    ).click();
    await inWindow(browser, dialog("Prompt List"), "the prompt list");
    await (await button(browser, "Add One")).click();
    const editor = dialog("Edit Prompt");
    await typeInto(browser, await inWindow(browser, `${editor}//input`, "the prompt's title"), "Weekly status report");
    await typeInto(
      browser,
      await inWindow(browser, `${editor}//textarea`, "the prompt's text"),
      "Summarise my week in five points.",
    );
    await win().shot("settings-prompt-editor");
    await (await inWindow(browser, `${editor}//button[normalize-space(.)="Confirm"]`, "the editor's Confirm")).click();
    await inWindow(
      browser,
      `${dialog("Prompt List")}//*[normalize-space(text())="Weekly status report"]`,
      "the new prompt in the list",
    );
    await win().shot("settings-prompt-list");
    await (
      await inWindow(browser, `${dialog("Prompt List")}//*[@aria-label="Close"]`, "the prompt list's close")
    ).click();
    await until(
      () => browser.$(dialog("Prompt List")).isExisting(),
      (open) => !open,
      () => "the prompt list stayed open",
    );

    // The page reloads in the chosen language; its own texts draw in real glyphs.
    await choose(browser, "Language", "cn");
    await inWindow(
      browser,
      '//*[contains(@class, "window-header-main-title")][normalize-space(.)="设置"]',
      "the title 设置",
    );
    // Simplified and traditional Chinese, Japanese kana, Korean: each pair needs its glyphs.
    for (const [a, b] of [
      ["设", "置"],
      ["設", "體"],
      ["の", "ダ"],
      ["한", "국"],
    ])
      expect(await drawnApart(browser, a, b), `${a} and ${b} draw as the same box`).toBe(true);
    expect(await drawnInColour(browser, "😀"), "the emoji draws without colour").toBe(true);
    await win().shot("settings-chinese");
  });
});
