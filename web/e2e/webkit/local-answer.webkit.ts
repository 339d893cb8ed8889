import { describe, it } from "vitest";
import { inWindow, lastBubbleText, runCommand, send, signIn } from "./page";
import { until, windowPerTest } from "./shell-window";

const LAST = '(//*[@id="chat-scroll"]//*[@data-message-id])[last()]';

describe("a mode's local answer in the window", () => {
  const win = windowPerTest();

  it("shows each answer of the event parser in view, as a reply is, past the bottom of the window", async () => {
    const { browser } = win();
    await signIn(browser);
    await runCommand(browser, "rule based", "Parse event (rule based)");
    // Each answer is taller than a third of the window: a few of them run past its bottom.
    for (let i = 1; i <= 5; i++) {
      await send(browser, `Meeting${i} on 12/2${i} 3pm-4pm`);
      await until(
        () => lastBubbleText(browser),
        (t) => t.includes(`Meeting${i}`) && t.includes("Google Calendar link"),
        (t) => `the last message reads "${t}", not the answer to Meeting${i}`,
      );
      await inWindow(browser, LAST, `the answer to Meeting${i}`);
    }
    await win().shot("event-parser-answers");
  });
});
