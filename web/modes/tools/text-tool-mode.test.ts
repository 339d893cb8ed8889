import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { copyText } from "../../shared/utils/clipboard";
import { submitText } from "../../engine/submit/submit";
import { newMessage, type TextTool } from "../../engine/records";
import { requestBotReply } from "../../engine/reply/request-bot-reply";
import { useSessionStore } from "../../engine/session/session-state";
import { getCurrentSession } from "../../engine/session/session-reads";
import { activateMode, selectSession } from "../../engine/session/session-lifecycle";
import { putSessions, session } from "../../test/session-fixtures";
import { textTools } from "./text-tool-list";
import { makeTextToolMode } from "./text-tool-mode";

vi.mock("../../shared/utils/clipboard", () => ({ copyText: vi.fn(() => Promise.resolve(true)) }));
vi.mock("../../engine/reply/request-bot-reply", () => ({ requestBotReply: vi.fn() }));

const upper = textTools.find((t) => t.label === "⬆️ To upper case")!;

const contents = () => getCurrentSession()!.messages.map((m) => [m.role, m.content, m.mode]);

beforeEach(() => {
  putSessions([session({ messages: [newMessage({ content: "old" }), newMessage({ content: "older" })] }), session()]);
});
afterEach(() => vi.mocked(copyText).mockClear());

describe("makeTextToolMode", () => {
  it("names the mode after the tool and leaves out what a tool mode has not", () => {
    const mode = makeTextToolMode(upper);
    expect(mode).toMatchObject({ id: upper.label, name: upper.label });
    for (const key of ["avatar", "context", "AIModelSettings", "builtin"] as const) expect(mode[key]).toBeUndefined();
  });

  it("replaces the conversation with one line naming the mode", () => {
    activateMode(makeTextToolMode(upper));
    expect(contents()).toEqual([["assistant", "Using mode: ⬆️ To upper case", upper.label]]);
    expect(getCurrentSession()!.topic).toBe(upper.label);
  });

  it("answers a submitted text on the page, tagged and copied, and sends nothing", async () => {
    activateMode(makeTextToolMode(upper));
    submitText("hello 世界", true);
    await vi.waitFor(() => expect(contents()).toHaveLength(3));
    expect(contents().slice(1)).toEqual([
      ["user", "hello 世界", undefined],
      ["assistant", "HELLO 世界", upper.label],
    ]);
    expect(copyText).toHaveBeenCalledWith("HELLO 世界");
    expect(requestBotReply).not.toHaveBeenCalled();
  });

  it("starts loading the tool's code as soon as its mode is made", () => {
    const load = vi.fn(() => Promise.resolve());
    makeTextToolMode({ label: "eager", func: () => "", load });
    expect(load).toHaveBeenCalledTimes(1);
  });

  it("once the tool's code is in, answers and copies inside the submit itself", async () => {
    await upper.load!();
    activateMode(makeTextToolMode(upper));
    submitText("first", true);
    // Nothing awaited: a copy started here still belongs to the key press that submitted.
    expect(copyText).toHaveBeenCalledWith("FIRST");
    expect(contents().at(-1)).toEqual(["assistant", "FIRST", upper.label]);
  });

  it("copies and appends an empty answer like any other", async () => {
    const filter = textTools.find((t) => t.label === "🚰 Extract filter for uBlock Origin")!;
    activateMode(makeTextToolMode(filter));
    submitText("##.plain", true);
    await vi.waitFor(() => expect(contents()).toHaveLength(3));
    expect(contents()[2]).toEqual(["assistant", "", filter.label]);
    expect(copyText).toHaveBeenCalledWith("");
  });

  it("answers into the session that asked when the user switches before the answer is ready", async () => {
    let finish: (text: string) => void = () => {};
    const slow: TextTool = { label: "slow", func: () => new Promise((resolve) => (finish = resolve)) };
    activateMode(makeTextToolMode(slow));
    const asking = getCurrentSession()!.id;
    submitText("x", true);
    selectSession(1);
    finish("done");
    await vi.waitFor(() => {
      const s = useSessionStore.getState().sessions.find((x) => x.id === asking)!;
      expect(s.messages.map((m) => m.content)).toEqual(["Using mode: slow", "x", "done"]);
    });
    expect(getCurrentSession()!.messages).toEqual([]);
  });

  it("ignores a message whose content is not text", async () => {
    const mode = makeTextToolMode(upper);
    activateMode(mode);
    await mode.onNewMessage!({ message: { ...newMessage(), content: 42 as unknown as string } });
    expect(contents()).toHaveLength(1);
    expect(copyText).not.toHaveBeenCalled();
  });
});
