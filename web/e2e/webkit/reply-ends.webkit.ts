// Replies that do not end as a reply ends, in the window: cut off mid-stream (WebKit ends such a
// body as if it were whole).
import { describe, it } from "vitest";
import { button, expect, lastBubbleText, send, signIn } from "./page";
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
});
