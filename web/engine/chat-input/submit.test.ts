import { beforeEach, describe, expect, it, vi } from "vitest";
import { atomStore, isSubmittingAtom, userInputAtom } from "../atoms";
import type { Mode, Session } from "../records";
import { requestBotReply } from "../reply/request-bot-reply";
import { useSessionStore } from "../session/session-store";
import { putSessions, resetSessionStore, session } from "../testing/session-fixtures";
import { submitUserInput } from "./submit";

vi.mock("../reply/request-bot-reply", () => ({ requestBotReply: vi.fn() }));

const current = () => useSessionStore.getState().sessions[0];
const submitting = () => atomStore.get(isSubmittingAtom);

// Replies that end when the test says so.
function pendingReplies() {
  const ends: (() => void)[] = [];
  vi.mocked(requestBotReply).mockImplementation(() => new Promise<void>((resolve) => ends.push(resolve)));
  return ends;
}

beforeEach(() => {
  resetSessionStore();
  vi.mocked(requestBotReply).mockReset();
  atomStore.set(isSubmittingAtom, false);
  atomStore.set(userInputAtom, "typed");
});

describe("submitUserInput", () => {
  it("ignores blank text and keeps it in the input", () => {
    putSessions([session()]);
    expect(submitUserInput("  \n ", true)).toBe(false);
    expect(current().messages).toEqual([]);
    expect(atomStore.get(userInputAtom)).toBe("typed");
    expect(requestBotReply).not.toHaveBeenCalled();
  });

  it("hands the text to a mode that answers locally, not to the AI service", () => {
    const onNewMessage = vi.fn();
    putSessions([session({ hasUserScrolled: true }, { id: "tool", onNewMessage })]);
    submitUserInput("  spaced text", true);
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
    submitUserInput("first", true);
    submitUserInput("second", true);
    expect(requestBotReply).toHaveBeenCalledTimes(2);
    expect(submitting()).toBe(true);
    ends[0]();
    await Promise.resolve();
    await Promise.resolve();
    expect(submitting()).toBe(true);
    ends[1]();
    await vi.waitFor(() => expect(submitting()).toBe(false));
  });

  it("leaves the submitting flag alone for the Send button", () => {
    pendingReplies();
    putSessions([session()]);
    submitUserInput("by button", false);
    expect(requestBotReply).toHaveBeenCalledTimes(1);
    expect(submitting()).toBe(false);
    expect(atomStore.get(userInputAtom)).toBe("");
  });

  it("gives a session without a mode the default mode before sending", () => {
    vi.mocked(requestBotReply).mockResolvedValue();
    putSessions([{ ...session(), mode: undefined as unknown as Mode } as Session]);
    submitUserInput("hello", true);
    expect(current().mode?.id).toBe("Fastest AI");
    expect(requestBotReply).toHaveBeenCalledTimes(1);
  });
});
