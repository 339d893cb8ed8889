import { describe, it } from "vitest";
import { conversation, seedSession } from "../chat/seed";
import { expect, inWindow, scrolledInWindow, signIn } from "./page";
import { type Browser, until, windowPerTest } from "./shell-window";

const NOTE = `Said with a note.[^1]\n\n${Array.from({ length: 60 }, (_, i) => `Filler line ${i + 1}.`).join("\n\n")}\n\n[^1]: The note itself.`;
const LAST = '(//*[@id="chat-scroll"]//*[@data-message-id])[last()]';

/**
 * Stores a conversation of 200 messages (the last a reply with a footnote far below its
 * reference, when asked) and loads the chat page again. It is stored as the page is left, after
 * the page's own last write.
 */
async function openLongConversation(browser: Browser, endsWithNote = false): Promise<void> {
  const messages = conversation(200, "row");
  if (endsWithNote) messages[199] = { role: "assistant", content: NOTE };
  const session = seedSession("Long", messages);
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
    const store = () => localStorage.setItem("chat-store", text);
    addEventListener("pagehide", store);
    addEventListener("unload", store);
    location.reload();
  }, doc);
  await until(
    () => browser.execute(() => document.querySelectorAll("#chat-scroll [data-message-id]").length),
    (n) => n > 1,
    () => "the stored conversation is not drawn",
  );
}

const drawnRows = (browser: Browser) =>
  browser.execute(() =>
    Array.from(document.querySelectorAll("#chat-scroll [data-message-id]")).map((e) =>
      Number(e.textContent?.match(/row (\d+):/)?.[1] ?? 0),
    ),
  );

/** Jumps the view to one end of what is drawn, as a drag of the scroll bar does, until `done` holds. */
async function jumpUntil(
  browser: Browser,
  to: "top" | "bottom",
  done: (rows: number[]) => boolean,
  what: string,
): Promise<void> {
  await until(
    async () => {
      await browser.execute((end: string) => {
        const el = document.getElementById("chat-scroll")!;
        el.scrollTop = end === "top" ? 0 : el.scrollHeight;
      }, to);
      return drawnRows(browser);
    },
    done,
    (rows) => `${what}: drawn rows ${rows?.[0]} to ${rows?.at(-1)}`,
    // each jump draws one more page, a dozen of them on the way
    180_000,
  );
}

describe("a long conversation in the window", () => {
  const win = windowPerTest();

  it("opens on its newest message and reaches every message by jumps to either end", async () => {
    const { browser } = win();
    await signIn(browser);
    await openLongConversation(browser);
    await inWindow(browser, LAST, "the newest message");
    await win().shot("long-conversation-opened");

    await jumpUntil(browser, "top", (rows) => rows[0] === 1, "the first message is not reached");
    // the rows drawn above the view kept it where it was: one more jump shows the first
    await jumpUntil(browser, "top", (rows) => rows[0] === 1, "the first message is not reached");
    await inWindow(browser, '(//*[@id="chat-scroll"]//*[@data-message-id])[1]', "the first message");
    await jumpUntil(browser, "bottom", (rows) => rows.at(-1) === 200, "the newest message is not reached");
    await jumpUntil(browser, "bottom", (rows) => rows.at(-1) === 200, "the newest message is not reached");
    await inWindow(browser, LAST, "the newest message");
    const rows = await drawnRows(browser);
    expect(rows.length).toBeLessThanOrEqual(60);
    await win().shot("long-conversation-end");
  }, 600_000);

  it("follows a footnote and its way back inside the message", async () => {
    const { browser } = win();
    await signIn(browser);
    await openLongConversation(browser, true);
    const address = await browser.getUrl();
    const reference = await scrolledInWindow(browser, "sup a[data-footnote-ref]", "the footnote's reference");
    await reference.click();
    await inWindow(browser, 'li[id$="fn-1"]', "the footnote");
    await (await inWindow(browser, "a[data-footnote-backref]", "the way back")).click();
    await inWindow(browser, "sup a[data-footnote-ref]", "the reference again");
    expect(await browser.getUrl()).toBe(address);
    expect(await browser.getWindowHandles()).toHaveLength(1);
    await win().shot("long-conversation-footnote");
  });
});
