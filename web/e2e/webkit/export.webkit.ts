import { readdir, readFile } from "node:fs/promises";
import path from "node:path";
import { describe, it } from "vitest";
import {
  button,
  expect,
  inWindow,
  markShownToasts,
  newToastInWindow,
  runCommand,
  send,
  signIn,
  toastInWindow,
} from "./page";
import { seedSession } from "../chat/seed";
import { type Browser, until, windowPerTest } from "./shell-window";

const dialog = '//*[contains(@class, "modal-mode")][.//*[normalize-space(text())="Export Messages"]]';
const DONE = "Content downloaded to your directory.";

describe("exporting a conversation in the window", () => {
  const win = windowPerTest();

  it("downloads the Markdown export twice: two files of their own, each one reported", async () => {
    const { browser, downloads } = win();
    await signIn(browser);
    await send(browser, "Plan a weekend in Lisbon");
    await button(browser, "Send"); // the reply has finished

    await runCommand(browser, "export", "Export");
    await inWindow(browser, dialog, "the export dialog");
    const format = await inWindow(browser, `${dialog}//select`, "the format select");
    await format.selectByAttribute("value", "text");
    await (await inWindow(browser, `${dialog}//*[normalize-space(text())="Preview"]`, "the Preview step")).click();
    await browser.$(`${dialog}//*[contains(@class, "markdown-body")]//pre`).waitForExist({ timeout: 30_000 });
    // The long preview scrolls inside the dialog; its title stays in view above it.
    await inWindow(browser, `${dialog}//*[normalize-space(text())="Export Messages"]`, "the dialog's title");
    await win().shot("export-preview");

    const download = await inWindow(browser, `${dialog}//button[normalize-space(.)="Download"]`, "the Download button");
    await download.click();
    await toastInWindow(browser, DONE);
    await win().shot("export-downloaded");
    await markShownToasts(browser);
    await download.click();
    await newToastInWindow(browser, DONE);
    await win().shot("export-downloaded-twice");

    const files = await until(
      () => readdir(downloads),
      (names) => names.length === 2,
      (names) => `the download folder holds ${JSON.stringify(names)}`,
    );
    const [first, second] = files.sort((a, b) => a.length - b.length);
    expect(first).toMatch(/\.md$/);
    expect(second).toBe(first.replace(/\.md$/, " (2).md"));
    const text = await readFile(path.join(downloads, first), "utf8");
    expect(text).toContain("Plan a weekend in Lisbon");
    expect(await readFile(path.join(downloads, second), "utf8")).toBe(text);
  });

  it("copies the picture card to the clipboard from the first click, and says so", async () => {
    const { browser } = win();
    await signIn(browser);
    await send(browser, "Plan a weekend in Lisbon");
    await button(browser, "Send"); // the reply has finished

    await runCommand(browser, "export", "Export");
    await inWindow(browser, dialog, "the export dialog");
    await (await inWindow(browser, `${dialog}//select`, "the format select")).selectByAttribute("value", "image");
    await (await inWindow(browser, `${dialog}//*[normalize-space(text())="Preview"]`, "the Preview step")).click();
    await markShownToasts(browser);
    await (await inWindow(browser, `${dialog}//button[normalize-space(.)="Copy"]`, "the Copy button")).click();
    await newToastInWindow(browser, "Copied to clipboard");
    await win().shot("export-card-copied");
  });

  it("saves every export of a topic with a line break, a NUL and separators, each one reported", async () => {
    const { browser, downloads } = win();
    await signIn(browser);
    // An AI title stored before titles were kept on one line.
    await storeTopic(browser, "Trip\nplan\u0000 for a\\b/c\n");
    const names = ["Trip plan for a_b_c.md", "Trip plan for a_b_c.json"];
    for (const format of ["text", "json"]) {
      await runCommand(browser, "export", "Export");
      await inWindow(browser, dialog, "the export dialog");
      await (await inWindow(browser, `${dialog}//select`, "the format select")).selectByAttribute("value", format);
      await (await inWindow(browser, `${dialog}//*[normalize-space(text())="Preview"]`, "the Preview step")).click();
      await markShownToasts(browser);
      await (
        await inWindow(browser, `${dialog}//button[normalize-space(.)="Download"]`, "the Download button")
      ).click();
      await newToastInWindow(browser, DONE);
      await (await inWindow(browser, `${dialog}//button[@aria-label="Close"]`, "the dialog's close")).click();
    }
    await win().shot("export-unsafe-topic");
    const files = await until(
      () => readdir(downloads),
      (found) => found.length === names.length,
      (found) => `the download folder holds ${JSON.stringify(found)}`,
    );
    expect(files.sort()).toEqual(names.sort());
  });
});

/** Stores the chat with a session of that topic and opens the chat page on it. */
async function storeTopic(browser: Browser, topic: string): Promise<void> {
  const session = seedSession(topic, [
    { role: "user", content: "Plan a weekend in Lisbon" },
    { role: "assistant", content: "Alfama on Saturday, Belém on Sunday." },
  ]);
  const doc = JSON.stringify({
    state: {
      sessions: [session],
      activeSessionIndex: 0,
      showOptionControl: false,
      optionConfig: null,
      showNumberControl: false,
      numberConfig: null,
    },
    version: 3.1,
  });
  await browser.execute((text: string) => {
    // Stored as the page is left, after the page's own last write.
    const store = () => localStorage.setItem("chat-store", text);
    addEventListener("pagehide", store);
    addEventListener("unload", store);
    location.reload();
  }, doc);
  await until(
    () => browser.execute(() => document.body.textContent?.includes("Belém on Sunday") ?? false),
    Boolean,
    () => "the stored conversation is not drawn",
  );
}
