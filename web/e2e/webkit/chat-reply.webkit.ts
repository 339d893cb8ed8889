import { describe, it } from "vitest";
import { bubbles, button, expect, inWindow, scrolledInWindow, send, signIn } from "./page";
import { until, windowPerTest } from "./shell-window";

// The stand-in AI service streams these pieces a second apart (its "raw" test reply), so the
// reply can be watched while it grows.
const PIECES = [
  "Here is the plan.\n\n",
  "| Day | Place |\n|---|---|\n| 1 | Alfama |\n| 2 | Belém |\n\n",
  "```ts\nconst trip = ['Alfama', 'Belém'];\n```\n\n",
  "```mermaid\ngraph LR\n  A[Alfama] --> B[Belém]\n```\n",
];
const REPLY = `::test:: raw ${JSON.stringify({ chunks: PIECES.map((p) => `0:${JSON.stringify(p)}\n`), delayMs: 1000 })}`;

describe("a streamed reply in the window", () => {
  const win = windowPerTest();

  it("streams in while Stop shows, then draws its table, its code with a copy button and its diagram", async () => {
    const { browser } = win();
    await signIn(browser);
    await send(browser, REPLY);

    // While it streams: Stop in reach, the first piece drawn, the diagram's piece not yet.
    await button(browser, "Stop");
    const last = async () => (await bubbles(browser)).at(-1)!;
    await until(
      async () => (await last()).getText(),
      (text) => text.includes("Here is the plan.") && !text.includes("graph LR"),
      (text) => `the reply was never seen growing: ${text}`,
    );
    await win().shot("chat-reply-streaming");

    await button(browser, "Send");
    const reply = '(//*[@id="chat-scroll"]//*[@data-message-id])[last()]';
    const table = await scrolledInWindow(browser, `${reply}//table`, "the reply's table");
    expect(await table.getText()).toContain("Alfama");
    // The copy button shows where the pointer finds it, at the code block's corner.
    const code = await scrolledInWindow(browser, `(${reply}//pre)[1]`, "the reply's code");
    await code.moveTo();
    const copy = `(${reply}//pre)[1]//*[contains(@class, "copy-code-button")]`;
    await (await browser.$(copy)).moveTo();
    await inWindow(browser, copy, "the code's copy button");
    const diagram = await scrolledInWindow(
      browser,
      `${reply}//*[contains(@class, "mermaid")]//*[local-name()="svg"]`,
      "the diagram",
    );
    expect(await diagram.getText()).toContain("Belém");
    await win().shot("chat-reply-finished");
  });
});
