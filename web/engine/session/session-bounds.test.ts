// Sessions stored while a reset could leave their context start past the end of the list are
// brought back within it when the page loads, so the next question is sent again.
import { beforeEach, describe, expect, it, vi } from "vitest";

const two = [
  { id: "can-0", role: "user", content: "act as a coder", time: "" },
  { id: "m2", role: "user", content: "a question", time: "" },
];
const stored = (session: Record<string, unknown>) =>
  JSON.stringify({
    state: {
      sessions: [{ id: "s1", topic: "t", mode: { id: "Expert coder" }, messages: two, ...session }],
      activeSessionIndex: 0,
    },
    version: 3.1,
  });

async function loadWith(text: string) {
  localStorage.setItem("chat-store", text);
  vi.resetModules();
  return (await import("./session-state")).useSessionStore;
}

beforeEach(() => localStorage.clear());

describe("context bounds at load", () => {
  it("brings a context start and a memory bound past the end back onto the list, without the memory of another conversation", async () => {
    const store = await loadWith(stored({ contextStart: 5, summarizedUntil: 7, memory: "the old conversation" }));
    expect(store.getState().sessions[0]).toMatchObject({ contextStart: 2, summarizedUntil: 2, memory: "" });
    const { recentWindow } = await import("../reply/request-window");
    const next = { id: "m3", role: "user" as const, content: "third question after reset", time: "" };
    const session = store.getState().sessions[0];
    expect(recentWindow({ ...session, messages: [...session.messages, next] }, {}).at(-1)).toBe(next);
  });

  it("leaves bounds within the list, and their document, as they are", async () => {
    const text = stored({ contextStart: 1, summarizedUntil: 1, memory: "the gist" });
    const store = await loadWith(text);
    expect(store.getState().sessions[0]).toMatchObject({ contextStart: 1, summarizedUntil: 1, memory: "the gist" });
    expect(localStorage.getItem("chat-store")).toBe(text);
  });
});
