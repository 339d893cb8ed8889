// Replies that do not end as a reply ends, in the window: cut off mid-stream (WebKit ends such a
// body as if it were whole), or never ending.
import { describe, it } from "vitest";
import { button, expect, inWindow, lastBubbleText, scrolledInWindow, send, signIn } from "./page";
import { type Browser, until, windowPerTest } from "./shell-window";

interface StoredMessage {
  role: string;
  content: string;
  streaming?: boolean;
  isError?: boolean;
}

/** The messages of the first stored session, as local storage holds them. */
const storedMessages = (browser: Browser) =>
  browser.execute(
    () =>
      (JSON.parse(localStorage.getItem("chat-store") ?? "{}") as { state?: { sessions?: { messages: unknown[] }[] } })
        .state?.sessions?.[0]?.messages ?? [],
  ) as Promise<StoredMessage[]>;

const lastBubble = '(//*[@id="chat-scroll"]//*[@data-message-id])[last()]';

describe("a reply that does not end as replies end", () => {
  const win = windowPerTest();

  it("cut off by its connection or by its backend process stopping fails, keeps its text and is never sent again", async () => {
    const { browser } = win();
    await signIn(browser);
    const questions = [
      `::test:: cut {"pieces": 3, "intervalMs": 200}`,
      `::test:: killed {"pieces": 3, "intervalMs": 200}`,
    ];
    for (const question of questions) {
      await send(browser, question);
      const shown = await until(
        () => lastBubbleText(browser),
        (text) => text.includes('"error": true'),
        (text) => `the cut reply never showed its error block: ${text}`,
      );
      expect(shown).toContain("part 1");
      await button(browser, "Send");
      const reply = (await storedMessages(browser)).at(-1);
      expect(reply).toMatchObject({ role: "assistant", isError: true, streaming: false });
      expect(reply?.content.startsWith("part 1 ")).toBe(true);
    }
    await win().shot("reply-cut-off");

    // The next request's history holds both questions and neither cut reply.
    await send(browser, "::test:: echo");
    await until(
      () => lastBubbleText(browser),
      (text) => text.includes('"messages"'),
      (text) => `the echo never came: ${text}`,
    );
    const echoed = (await storedMessages(browser)).at(-1)?.content ?? "";
    const sent = (JSON.parse(echoed) as { messages: { content: string }[] }).messages.map((m) => m.content);
    expect(sent).toEqual(expect.arrayContaining(questions));
    expect(sent.join("\n")).not.toContain("part 1");
  });

  it("that never stops growing is stopped past its bound, the question and what fit kept", async () => {
    const { browser } = win();
    await signIn(browser);
    const question = `::test:: endless {"pieceChars": 65536}`;
    await send(browser, question);
    await scrolledInWindow(
      browser,
      `${lastBubble}//pre[contains(., "The request was aborted: the reply was too long")]`,
      "the error at the reply's end",
    );
    await button(browser, "Send");
    expect(await lastBubbleText(browser)).toContain("[piece 1] This reply never ends");
    // A reply that long cannot be kept, and the page says so rather than drop it silently.
    await inWindow(browser, '//*[@data-testid="storage-notice"][contains(., "Recent changes are not being saved")]');
    await win().shot("reply-too-long");

    const stored = await storedMessages(browser);
    const asked = stored.findIndex((m) => m.role === "user" && m.content === question);
    expect(asked).toBeGreaterThanOrEqual(0);
    for (const later of stored.slice(asked + 1)) {
      expect(later.role).toBe("assistant");
      expect(later.content === "loading..." || later.content.startsWith("[piece 1] ")).toBe(true);
    }
  });
});
