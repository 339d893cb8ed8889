import { describe, expect, it, vi } from "vitest";
import { submitText } from "../../engine/submit/submit";
import { getCurrentSession } from "../../engine/session/session-reads";
import { activateMode } from "../../engine/session/session-lifecycle";
import { messages, putSessions, session } from "../../test/session-fixtures";
import { askForInput } from "./ask-for-input";
import { makeUseMarkdownMode } from "./use-markdown-mode";

vi.mock("../../shared/ui/toast", () => ({ toast: vi.fn() }));
vi.mock("../../engine/reply/request-bot-reply", () => ({ requestBotReply: vi.fn(() => Promise.resolve()) }));

describe("the use-markdown mode", () => {
  it("keeps the conversation and lets later messages stand with no answer and no request", async () => {
    const { requestBotReply } = await import("../../engine/reply/request-bot-reply");
    putSessions([session({ messages: messages(3) })]);
    activateMode(makeUseMarkdownMode());
    expect(getCurrentSession()).toMatchObject({ topic: "⬇️ Use Markdown", mode: { id: "use-markdown" } });
    submitText("# a heading", false);
    expect(getCurrentSession()!.messages.map((m) => m.content)).toEqual([
      "message 0",
      "message 1",
      "message 2",
      "# a heading",
    ]);
    expect(requestBotReply).not.toHaveBeenCalled();
  });
});

describe("askForInput", () => {
  it("builds the question without appending it", () => {
    putSessions([session()]);
    const asked = askForInput("text");
    expect(asked).toMatchObject({ role: "assistant", content: "What's the text?" });
    expect(asked.id).toHaveLength(21);
    expect(getCurrentSession()!.messages).toEqual([]);
  });
});
