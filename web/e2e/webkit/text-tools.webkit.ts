import { describe, it } from "vitest";
import {
  expect,
  lastBubbleText,
  markShownToasts,
  newToastInWindow,
  runCommand,
  send,
  signIn,
  typeInto,
  typeKeys,
} from "./page";
import { type Browser, until, windowPerTest } from "./shell-window";

const lastBubbleShows = (browser: Browser, text: string) =>
  until(
    () => lastBubbleText(browser),
    (t) => t.includes(text),
    (t) => `the last message reads "${t}", not "${text}"`,
  );

const chatInput = (browser: Browser) => browser.$("#user-input").getElement();

/** Waits until the chat input holds the keyboard focus, as it should after every send. */
const focusInChatInput = (browser: Browser) =>
  until(
    () => browser.execute(() => document.activeElement?.id || document.activeElement?.tagName || "nothing"),
    (id) => id === "user-input",
    (id) => `the focus is on ${id}, not on the chat input`,
  );

/** Pastes with Ctrl+V where the focus is, as the user does; answers what the chat input then holds. */
async function pastedInChatInput(browser: Browser): Promise<string> {
  await focusInChatInput(browser);
  await browser.keys(["Control", "v"]);
  const pasted = await until(
    async () => (await chatInput(browser)).getValue(),
    (v) => v !== "",
    () => "Ctrl+V pasted nothing",
  );
  await typeInto(browser, await chatInput(browser), "");
  return pasted;
}

const COPY_FAILED = "Copy failed, please grant permission to access clipboard";

describe("text tools in the window", () => {
  const win = windowPerTest();

  it("puts each tool's very first answer on the clipboard and keeps the keys in the chat input", async () => {
    const { browser } = win();
    await signIn(browser);
    const tools = [
      { query: "upper case", label: "⬆️ To upper case", text: "abc", answer: "ABC" },
      { query: "order json", label: "Order JSON", text: '{"b": 1, "a": [2, .5]}', answer: '{"a":[2,0.5],"b":1}' },
    ];
    for (const { query, label, text, answer } of tools) {
      await runCommand(browser, query, label);
      await lastBubbleShows(browser, `Using mode: ${label}`);
      await send(browser, text);
      await lastBubbleShows(browser, answer);
      expect(await pastedInChatInput(browser)).toBe(answer);
    }
    await win().shot("text-tool-answer-pasted");
  });

  it("a copy the window refuses falls back to the copy command, and tells the user when that fails too", async () => {
    const { browser } = win();
    await signIn(browser);
    await runCommand(browser, "upper case", "⬆️ To upper case");
    await lastBubbleShows(browser, "Using mode: ⬆️ To upper case");

    // The clipboard interface refuses: the copy command copies, and the focus comes back.
    await browser.execute(() => {
      const refuse = () => Promise.reject(new DOMException("refused", "NotAllowedError"));
      Object.defineProperty(navigator.clipboard, "writeText", { value: refuse, configurable: true });
    });
    await send(browser, "by command");
    await lastBubbleShows(browser, "BY COMMAND");
    expect(await pastedInChatInput(browser)).toBe("BY COMMAND");

    // The copy command copies nothing either: the failure is shown, and typing goes on in the input.
    await browser.execute(() => {
      Object.defineProperty(document, "execCommand", { value: () => false, configurable: true });
    });
    await markShownToasts(browser);
    await send(browser, "nowhere");
    await lastBubbleShows(browser, "NOWHERE");
    await newToastInWindow(browser, COPY_FAILED);
    await win().shot("text-tool-copy-failed");
    await focusInChatInput(browser);
    await typeKeys(browser, "next");
    expect(await (await chatInput(browser)).getValue()).toBe("next");
  });
});
