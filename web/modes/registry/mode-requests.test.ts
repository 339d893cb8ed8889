// What the built-in modes put in front of the service, and the one that answers on the page.
import { beforeEach, describe, expect, it, vi } from "vitest";
import { newMessage } from "../../engine/records";
import { requestMessagesFor } from "../../engine/reply/request-window";
import { getCurrentSession } from "../../engine/session/session-reads";
import { appendMessage, getSessionById } from "../../engine/session/session-writes";
import { activateMode, selectSession } from "../../engine/session/session-lifecycle";
import { putSessions, session } from "../../test/session-fixtures";
import { withMergedSettings } from "./merged-settings";
import { modeRegistry, registerBuiltinModes } from "./mode-registry";
import { EVENT_PARSE_ERROR } from "./tool-modes";

vi.mock("../../shared/ui/toast", () => ({ toast: vi.fn() }));
vi.mock("../../engine/reply/summarize", () => ({ startSummaryIfDue: vi.fn() }));
const parseEvent = vi.fn((text: string) => `summary of ${text}`);
vi.mock("../event/parse-event", () => ({ parseEvent: (text: string) => parseEvent(text) }));

beforeEach(async () => {
  registerBuiltinModes();
  // The seeding built-ins get their seed texts from a chunk of their own.
  await vi.dynamicImportSettled();
  putSessions([session({ id: "s1" }), session({ id: "s2" })]);
});

function startAndSay(id: string, ...texts: string[]) {
  activateMode(withMergedSettings(modeRegistry.get(id)!));
  for (const content of texts) {
    appendMessage(newMessage({ role: "user", content }));
    appendMessage(newMessage({ role: "assistant", content: `reply to ${content}` }));
  }
}
const sent = () => requestMessagesFor(getCurrentSession()!, {}).map((m) => [m.role, m.content.slice(0, 24)]);

describe("requests of the modes whose stored window would lose the instruction or the topic", () => {
  it("Writer sends its instruction and the latest text only", () => {
    startAndSay("Writer", "first text", "second text");
    appendMessage(newMessage({ role: "user", content: "third text" }));
    expect(sent()).toEqual([
      ["system", "You are good at writing."],
      ["user", "third text"],
    ]);
  });

  it("小红书写手 sends its seed with the topic, and the post before it for a revision", () => {
    startAndSay("小红书写手", "露营");
    appendMessage(newMessage({ role: "user", content: "再短一点" }));
    expect(sent().map(([role]) => role)).toEqual(["user", "assistant", "user"]);
    expect(sent()[0][1]).toContain("小红书");
    expect(sent().slice(1)).toEqual([
      ["assistant", "reply to 露营"],
      ["user", "再短一点"],
    ]);
  });

  it("a system mode sends its instruction before the window", () => {
    startAndSay("Citation");
    appendMessage(newMessage({ role: "user", content: "a question" }));
    expect(sent()[0]).toEqual(["system", expect.stringMatching(/^You answer questions/)]);
    expect(sent().at(-1)).toEqual(["user", "a question"]);
  });
});

describe("Parse event (rule based)", () => {
  it("answers in the session that asked, with the summary or the error text, untagged", async () => {
    const mode = modeRegistry.get("Parse event (rule based)")!;
    activateMode(mode);
    await mode.onNewMessage!({ message: newMessage({ content: "Party at 7pm" }) });
    parseEvent.mockImplementationOnce(() => {
      throw new Error("no date");
    });
    const pending = mode.onNewMessage!({ message: newMessage({ content: "???" }) });
    selectSession(1);
    await pending;
    const answers = getSessionById("s1")!.messages.slice(2);
    expect(answers.map((m) => m.content)).toEqual(["summary of Party at 7pm", EVENT_PARSE_ERROR]);
    // Neither answer carries a mode tag.
    expect(answers.map((m) => m.mode)).toEqual([undefined, undefined]);
    expect(getCurrentSession()!.messages).toEqual([]);
  });
});
