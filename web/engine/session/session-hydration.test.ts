import { beforeEach, describe, expect, it, vi } from "vitest";

vi.mock("../../app/ui/toast", () => ({ toast: vi.fn() }));

const goodSession = { id: "s1", topic: "t", messages: [{ id: "m1", role: "user", content: "hi", time: "" }], mode: { id: "Fastest AI" } };

async function loadWith(text: string) {
  localStorage.setItem("chat-store", text);
  vi.resetModules();
  return (await import("./session-store")).useSessionStore;
}

beforeEach(() => localStorage.clear());

describe("loading the chat-store document", () => {
  it("takes a good document, without controllers even when it holds some", async () => {
    const store = await loadWith(
      JSON.stringify({ state: { sessions: [goodSession], activeSessionIndex: 0, streamingControllers: { m1: {} } }, version: 3.1 }),
    );
    expect(store.getState().sessions[0].messages[0].content).toBe("hi");
    expect(store.getState().streamingControllers).toEqual({});
  });

  it.each([
    ["text that does not parse", '{"state": {"sessions": ['],
    ["sessions that are not a list", JSON.stringify({ state: { sessions: { a: 1 } }, version: 3.1 })],
    ["a session that is not an object", JSON.stringify({ state: { sessions: [goodSession, "x"] }, version: 3.1 })],
    ["messages that are not a list", JSON.stringify({ state: { sessions: [{ ...goodSession, messages: "hi" }] }, version: 3.1 })],
    ["a message that is not an object", JSON.stringify({ state: { sessions: [{ ...goodSession, messages: [null] }] }, version: 3.1 })],
    ["an active index that is not a number", JSON.stringify({ state: { sessions: [goodSession], activeSessionIndex: "0" }, version: 3.1 })],
    ["another version", JSON.stringify({ state: { sessions: [goodSession] }, version: 3 })],
  ])("starts empty for %s and keeps the document until the next write", async (_label, text) => {
    const store = await loadWith(text);
    expect(store.getState().sessions).toEqual([]);
    expect(localStorage.getItem("chat-store")).toBe(text);
    store.setState({ activeSessionIndex: 0 });
    expect(JSON.parse(localStorage.getItem("chat-store")!)).toMatchObject({ state: { sessions: [] }, version: 3.1 });
  });
});

describe("prompts in a stored document", () => {
  it("are not brought back without their handlers, which a document cannot hold", async () => {
    const optionConfig = { sessionId: "s1", prompt: "选结果", options: [{ id: "no-winner", display: "没人赢" }] };
    const numberConfig = { sessionId: "s1", prompt: "额外输几分？" };
    for (const shown of [
      { showOptionControl: true, optionConfig, showNumberControl: false, numberConfig: null },
      { showOptionControl: false, optionConfig: null, showNumberControl: true, numberConfig },
    ]) {
      const store = await loadWith(JSON.stringify({ state: { sessions: [goodSession], activeSessionIndex: 0, ...shown }, version: 3.1 }));
      expect(store.getState()).toMatchObject({ showOptionControl: false, optionConfig: null, showNumberControl: false, numberConfig: null });
      expect(store.getState().sessions[0].id).toBe("s1");
    }
  });
});

describe("clearAllData", () => {
  it("empties local storage and keeps late changes from writing it again before the reload", async () => {
    const store = await loadWith(JSON.stringify({ state: { sessions: [goodSession] }, version: 3.1 }));
    localStorage.setItem("lang", "cn");
    const { clearAllData, updateSessionById } = await import("./session-store");
    vi.spyOn(console, "error").mockImplementation(() => {}); // the test page cannot navigate
    clearAllData();
    expect(localStorage.length).toBe(0);
    // A reply that streams on until the page goes away.
    updateSessionById("s1", (s) => {
      s.messages[0].content = "late";
    });
    store.setState({ activeSessionIndex: 0 });
    expect(localStorage.length).toBe(0);
  });
});
