// Closing the window at once, by the window manager or by a termination request, keeps what the
// user typed and what a streaming reply brought: the page writes it as it is left, and the next
// start shows it.
import { afterEach, beforeEach, describe, it } from "vitest";
import { bubbles, button, expect, inWindow, scrolledInWindow, send, signIn, typeKeys } from "./page";
import {
  type Browser,
  type CloseWay,
  type Desktop,
  type DesktopWindow,
  openDesktop,
  PAGE_ORIGIN,
  until,
} from "./shell-window";

const WAYS: CloseWay[] = ["window manager", "SIGTERM"];

const row = (title: string) => `//*[contains(@class, "_list-item_")][.//*[normalize-space(text())="${title}"]]`;
const dialog = (title: string) => `//*[@role="dialog"][.//*[normalize-space(text())="${title}"]]`;

async function openPromptList(browser: Browser): Promise<void> {
  await browser.url(`${PAGE_ORIGIN}/settings`);
  await (
    await scrolledInWindow(
      browser,
      `${row("Prompt List")}//button[normalize-space(.)="Edit"]`,
      "the prompt list's Edit",
    )
  ).click();
  await inWindow(browser, dialog("Prompt List"), "the prompt list");
}

// Ten pieces a second apart: the reply is still streaming when the window closes.
const PIECES = Array.from({ length: 10 }, (_, i) => `Piece ${i + 1} of the plan.\n\n`);
const STREAMED = `::test:: raw ${JSON.stringify({ chunks: PIECES.map((p) => `0:${JSON.stringify(p)}\n`), delayMs: 1000 })}`;

const piecesIn = (text: string) => PIECES.filter((p) => text.includes(p.trim())).length;
// The user's message names every piece; the reply is the bubble that does not.
const isQuestion = (text: string) => text.includes("::test::");

/** The chat page of the next start, with the conversation the user left. */
async function openChat(browser: Browser): Promise<void> {
  await browser.url(`${PAGE_ORIGIN}/chat`);
  await inWindow(browser, "#user-input", "the chat input");
}

describe("closing the window at once", () => {
  let desktop: Desktop;
  let win: DesktopWindow | undefined;
  beforeEach(async () => {
    desktop = await openDesktop();
  });
  afterEach(async () => {
    await win?.close();
    win = undefined;
    await desktop.close();
  });
  const reopen = async () => {
    win = await desktop.open();
    return win.browser;
  };

  it.each(WAYS)("keeps the title typed into a new prompt (%s)", async (way) => {
    const browser = await reopen();
    await openPromptList(browser);
    await (await button(browser, "Add One")).click();
    const title = await inWindow(browser, `${dialog("Edit Prompt")}//input`, "the prompt's title");
    await title.click();
    await browser.keys(["Control", "a"]);
    await typeKeys(browser, "Kept after close");
    await until(
      () => title.getValue(),
      (v) => v === "Kept after close",
      (v) => `the title reads "${v}"`,
    );
    await win!.closeBy(way);

    const next = await reopen();
    await openPromptList(next);
    await inWindow(
      next,
      `${dialog("Prompt List")}//*[normalize-space(text())="Kept after close"]`,
      "the typed prompt in the list",
    );
    expect(await next.$(`${dialog("Prompt List")}//*[normalize-space(text())="Empty Prompt"]`).isExisting()).toBe(
      false,
    );
  });

  it.each(WAYS)(
    "keeps the sent message and the reply streamed so far, also while the next question is typed (%s)",
    async (way) => {
      const browser = await reopen();
      await signIn(browser);
      await send(browser, STREAMED);
      const last = async () => {
        const all = await bubbles(browser);
        return all.length ? all[all.length - 1].getText() : "";
      };
      await until(
        last,
        (text) => piecesIn(text) >= 3,
        (text) => `the reply did not grow: ${text}`,
      );
      // Typing keeps the page from writing the reply in between.
      const input = await inWindow(browser, "#user-input", "the chat input");
      await input.click();
      await typeKeys(browser, "And the next question");
      const seen = piecesIn(await last());
      await win!.closeBy(way);

      const next = await reopen();
      await openChat(next);
      const texts = await until(
        async () => {
          const all: string[] = [];
          for (const bubble of await bubbles(next)) all.push(await bubble.getText());
          return all;
        },
        (all) => all.some(isQuestion) && all.some((t) => !isQuestion(t) && piecesIn(t) > 0),
        (all) => `the conversation after the start: ${JSON.stringify(all)}`,
      );
      const reply = texts.find((t) => !isQuestion(t) && piecesIn(t) > 0)!;
      expect(piecesIn(reply)).toBeGreaterThanOrEqual(seen);
    },
  );
});
