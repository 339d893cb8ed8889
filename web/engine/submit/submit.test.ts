import { beforeEach, describe, expect, it, vi } from "vitest";
import { atomStore, isSubmittingAtom, userInputAtom } from "../atoms";
import type { Mode, Session } from "../records";
import { requestBotReply } from "../reply/request-bot-reply";
import { useSessionStore } from "../session/session-state";
import { putSessions, session } from "../../test/session-fixtures";
import { afterNextPaint } from "../../shared/utils/next-paint";
import { submitText } from "./submit";

vi.mock("../reply/request-bot-reply", () => ({ requestBotReply: vi.fn() }));
const asked = () => vi.mocked(requestBotReply).mock.calls.length;

const current = () => useSessionStore.getState().sessions[0];
const submitting = () => atomStore.get(isSubmittingAtom);

// Replies that end when the test says so.
function pendingReplies() {
  const ends: (() => void)[] = [];
  vi.mocked(requestBotReply).mockImplementation(() => new Promise<void>((resolve) => ends.push(resolve)));
  return ends;
}

beforeEach(() => {
  vi.mocked(requestBotReply).mockReset();
  atomStore.set(isSubmittingAtom, false);
  atomStore.set(userInputAtom, "typed");
});

describe("submitText", () => {
  it("ignores blank text and keeps it in the input", () => {
    putSessions([session()]);
    expect(submitText("  \n ", true)).toEqual({ taken: false });
    expect(current().messages).toEqual([]);
    expect(atomStore.get(userInputAtom)).toBe("typed");
    expect(requestBotReply).not.toHaveBeenCalled();
  });

  it("hands the text to a mode that answers locally, not to the AI service", () => {
    const onNewMessage = vi.fn();
    putSessions([session({ hasUserScrolled: true }, { id: "tool", onNewMessage })]);
    submitText("  spaced text", true);
    const appended = current().messages[0];
    expect(appended).toMatchObject({ role: "user", content: "  spaced text" });
    expect(current().hasUserScrolled).toBe(false);
    expect(onNewMessage).toHaveBeenCalledTimes(1);
    const given = onNewMessage.mock.calls[0][0].message;
    expect(given).toMatchObject({ role: "user", content: "  spaced text" });
    expect(given.id).not.toBe(appended.id);
    expect(requestBotReply).not.toHaveBeenCalled();
    expect(submitting()).toBe(false);
    expect(atomStore.get(userInputAtom)).toBe("");
  });

  it("keeps the submitting flag until the last of overlapping keyboard replies has ended", async () => {
    const ends = pendingReplies();
    putSessions([session()]);
    submitText("first", true);
    submitText("second", true);
    await vi.waitFor(() => expect(asked()).toBe(2));
    expect(submitting()).toBe(true);
    ends[0]();
    await Promise.resolve();
    await Promise.resolve();
    expect(submitting()).toBe(true);
    ends[1]();
    await vi.waitFor(() => expect(submitting()).toBe(false));
  });

  it("leaves the submitting flag alone for the Send button", async () => {
    pendingReplies();
    putSessions([session()]);
    submitText("by button", false);
    await vi.waitFor(() => expect(asked()).toBe(1));
    expect(submitting()).toBe(false);
    expect(atomStore.get(userInputAtom)).toBe("");
  });

  it("gives a session without a mode the default mode before sending", async () => {
    vi.mocked(requestBotReply).mockResolvedValue();
    putSessions([{ ...session(), mode: undefined as unknown as Mode } as Session]);
    submitText("hello", true);
    expect(current().mode?.id).toBe("Fastest AI");
    await vi.waitFor(() => expect(asked()).toBe(1));
  });

  it("empties the input and shows the message first; the request and the write come after that frame", async () => {
    const write = vi.spyOn(Storage.prototype, "setItem");
    vi.mocked(requestBotReply).mockResolvedValue();
    putSessions([session()]);
    write.mockClear();
    submitText("a long pasted text", true);
    expect(atomStore.get(userInputAtom)).toBe("");
    expect(current().messages.at(-1)).toMatchObject({ role: "user", content: "a long pasted text" });
    expect(asked()).toBe(0);
    expect(write.mock.calls.filter(([key]) => key === "chat-store")).toEqual([]);
    await vi.waitFor(() => expect(asked()).toBe(1));
    // The request is made of the session as it was sent, and the document holds the message by then.
    expect(vi.mocked(requestBotReply).mock.calls[0][0].messages.at(-1)?.content).toBe("a long pasted text");
    expect(localStorage.getItem("chat-store")).toContain("a long pasted text");
    write.mockRestore();
  });

  it("asks nothing for a conversation deleted before the request went", async () => {
    putSessions([session()]);
    submitText("gone soon", false);
    useSessionStore.setState({ sessions: [] });
    // Queued after the submit's own wait for the frame, so it resolves after that one.
    await afterNextPaint();
    await Promise.resolve();
    expect(asked()).toBe(0);
  });
});
