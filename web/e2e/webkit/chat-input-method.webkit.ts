import { describe, it } from "vitest";
import { bubbles, expect, inWindow, lastBubbleText, runCommand, send, signIn } from "./page";
import { type Browser, until, windowPerTest } from "./shell-window";

const inputValue = async (browser: Browser) => (await browser.$("#user-input").getElement()).getValue();

/**
 * Composes text in the chat input as an input method does in WebKit: the composition ends, then
 * the Enter that confirms it comes with key code 229 and reports no composition.
 */
async function composeAndConfirm(browser: Browser, text: string): Promise<void> {
  await browser.execute((typed: string) => {
    const el = document.getElementById("user-input") as HTMLTextAreaElement;
    el.focus();
    el.dispatchEvent(new CompositionEvent("compositionstart", { bubbles: true, data: "" }));
    Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, "value")!.set!.call(el, typed);
    el.dispatchEvent(new InputEvent("input", { bubbles: true, data: typed, inputType: "insertCompositionText" }));
    el.dispatchEvent(new CompositionEvent("compositionend", { bubbles: true, data: typed }));
    el.dispatchEvent(
      new KeyboardEvent("keydown", { key: "Enter", code: "Enter", keyCode: 229, bubbles: true, cancelable: true }),
    );
  }, text);
}

const lastBubbleShows = (browser: Browser, text: string) =>
  until(
    () => lastBubbleText(browser),
    (t) => t.includes(text),
    (t) => `the last message reads "${t}", not "${text}"`,
  );

describe("the chat input in the window", () => {
  const win = windowPerTest();

  it("keeps a composition that Enter confirms, and sends it with the next Enter, once", async () => {
    const { browser } = win();
    await signIn(browser);
    const before = (await bubbles(browser)).length;
    await composeAndConfirm(browser, "你好");
    await until(
      () => inputValue(browser),
      (v) => v === "你好",
      (v) => `the input holds "${v}"`,
    );
    expect((await bubbles(browser)).length).toBe(before);
    await (await inWindow(browser, "#user-input", "the chat input")).click();
    await browser.keys("Enter");
    await until(
      () => inputValue(browser),
      (v) => v === "",
      () => "the composed text was not sent",
    );
    await until(
      async () => (await bubbles(browser)).length,
      (n) => n === before + 2,
      (n) => `${n} messages, not ${before + 2}`,
    );
    await win().shot("input-method-sent-once");
  });

  it("a text tool's conversation still answers in the window after the page loads again", async () => {
    const { browser } = win();
    await signIn(browser);
    await runCommand(browser, "lower case", "⬇️ To lower case");
    await lastBubbleShows(browser, "Using mode: ⬇️ To lower case");
    await send(browser, "BEFORE");
    await lastBubbleShows(browser, "before");
    await browser.refresh();
    await inWindow(browser, "#user-input", "the chat input");
    await send(browser, "AFTER THE RELOAD");
    await lastBubbleShows(browser, "after the reload");
    const sent = await browser.execute(() => {
      const state = JSON.parse(localStorage.getItem("chat-store") ?? "{}").state;
      return state.sessions[state.activeSessionIndex].messages.map((m: { content: string }) => m.content);
    });
    expect(sent.slice(-2)).toEqual(["AFTER THE RELOAD", "after the reload"]);
  });
});
