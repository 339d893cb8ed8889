import { readFile } from "node:fs/promises";
import path from "node:path";
import { describe, it } from "vitest";
import {
  button,
  expect,
  inWindow,
  runCommand,
  scrolledInWindow,
  signIn,
  toastInWindow,
  typeInto,
  waitForPath,
} from "./page";
import { type Browser, until, windowPerTest } from "./shell-window";

const card = (name: string) => `//*[@data-testid="mode-item"][.//*[normalize-space(text())="${name}"]]`;
const editor = '//*[contains(@class, "modal-mode")][.//*[starts-with(normalize-space(.), "Edit Mode")]]';

/**
 * Answers the file chooser the page opens next with `file`, as the user would pick it there:
 * the chooser's input is kept in the page so WebDriver can hand it the file.
 */
async function pickFileOnNextChooser(browser: Browser, open: () => Promise<void>, file: string): Promise<void> {
  await browser.execute(() => {
    const click = HTMLInputElement.prototype.click;
    HTMLInputElement.prototype.click = function (this: HTMLInputElement) {
      HTMLInputElement.prototype.click = click;
      if (this.type !== "file") return click.call(this);
      this.id = "file-chooser";
      document.body.append(this);
    };
  });
  await open();
  const chooser = await browser.$("#file-chooser");
  await chooser.waitForExist({ timeout: 30_000 });
  await chooser.addValue(file);
}

describe("the modes page in the window", () => {
  const win = windowPerTest();

  it("makes a mode, exports the user's modes to modes.json and imports that file again", async () => {
    const { browser, downloads } = win();
    await signIn(browser);
    await runCommand(browser, "modes", "Modes");
    await waitForPath(browser, "/modes");
    await inWindow(browser, '(//*[@data-testid="mode-item"])[1]', "the first built-in mode");

    await (await button(browser, "New mode")).click();
    await inWindow(browser, editor, "the mode editor");
    await typeInto(browser, await inWindow(browser, `${editor}//input[@aria-label="Bot Name"]`, "Bot Name"), "Poet");
    await win().shot("modes-editor");
    await (await inWindow(browser, `${editor}//*[@aria-label="Close"]`, "the editor's close")).click();
    await scrolledInWindow(browser, card("Poet"), "the new mode's card");

    await (await button(browser, "Export")).click();
    await toastInWindow(browser, "Content downloaded to your directory.");
    const file = path.join(downloads, "modes.json");
    const exported = JSON.parse(
      await until(
        () => readFile(file, "utf8"),
        Boolean,
        () => `${file} was not written`,
      ),
    ) as { name: string }[];
    expect(exported.map((m) => m.name)).toEqual(["Poet"]);
    await win().shot("modes-exported");

    await pickFileOnNextChooser(browser, async () => (await button(browser, "Import")).click(), file);
    await toastInWindow(browser, "Imported 1 mode.");
    await until(
      async () => (await browser.$$(card("Poet")).getElements()).length,
      (n) => n === 2,
      (n) => `${n} cards read "Poet"`,
    );
    await win().shot("modes-imported");
  });
});
