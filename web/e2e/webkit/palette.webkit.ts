import { describe, it } from "vitest";
import { expect, inWindow, lastBubbleText, openPalette, runCommand, send, signIn } from "./page";
import { until, windowPerTest } from "./shell-window";

const lastBubbleShows = (browser: Parameters<typeof lastBubbleText>[0], text: string) =>
  until(
    () => lastBubbleText(browser),
    (t) => t.includes(text),
    (t) => `the last message reads "${t}", not "${text}"`,
  );

describe("the command palette in the window", () => {
  const win = windowPerTest();

  it("opens inside the window with Ctrl+K, starts a mode, then a text tool that answers", async () => {
    const { browser } = win();
    await signIn(browser);

    await openPalette(browser);
    await inWindow(browser, ".mantine-Spotlight-action", "the palette's first command");
    await win().shot("palette-open");
    await browser.keys("Escape");

    await runCommand(browser, "brainstorm", "Brainstorm");
    await lastBubbleShows(browser, "What's the up?");
    await win().shot("palette-mode-started");

    await runCommand(browser, "upper case", "⬆️ To upper case");
    await lastBubbleShows(browser, "Using mode: ⬆️ To upper case");
    await send(browser, "quiet words, 世界");
    await lastBubbleShows(browser, "QUIET WORDS, 世界");
    await inWindow(browser, '(//*[@id="chat-scroll"]//*[@data-message-id])[last()]', "the tool's answer");
    expect(await lastBubbleText(browser)).not.toContain("quiet words");
    await win().shot("palette-tool-answer");
  });
});
