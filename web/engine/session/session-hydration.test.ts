import { beforeEach, describe, expect, it, vi } from "vitest";

const goodSession = {
  id: "s1",
  topic: "t",
  messages: [{ id: "m1", role: "user", content: "hi", time: "" }],
  mode: { id: "Fastest AI" },
};

// The page an earlier load made is gone: it must not take in the next page's documents and write
// its own state back over them.
async function retirePage() {
  (await import("../stored/local-storage")).clearPageStorage();
  localStorage.clear();
}

async function loadWith(text: string) {
  await retirePage();
  localStorage.setItem("chat-store", text);
  vi.resetModules();
  return (await import("./session-state")).useSessionStore;
}

beforeEach(retirePage);

describe("loading the chat-store document", () => {
  it("takes a good document, without controllers even when it holds some", async () => {
    const store = await loadWith(
      JSON.stringify({
        state: { sessions: [goodSession], activeSessionIndex: 0, streamingControllers: { m1: {} } },
        version: 3.1,
      }),
    );
    expect(store.getState().sessions[0].messages[0].content).toBe("hi");
    expect(store.getState().streamingControllers).toEqual({});
  });

  it.each<[string, string]>([
    ["text that does not parse", '{"state": {"sessions": ['],
    ["another version", JSON.stringify({ state: { sessions: [goodSession] }, version: 3 })],
  ])("starts empty for %s, writes nothing over it until the user chooses, then sets it aside", async (_label, text) => {
    const store = await loadWith(text);
    const health = await import("../stored/storage-health");
    expect(store.getState().sessions).toEqual([]);
    expect(health.useStorageHealth.getState().unreadable).toEqual(["chat-store"]);
    expect(health.unreadableText("chat-store")).toBe(text);
    store.setState({ activeSessionIndex: 0, sessions: [{ ...goodSession, id: "s9" } as never] });
    expect(localStorage.getItem("chat-store")).toBe(text);
    health.releaseUnreadable("chat-store");
    expect(health.useStorageHealth.getState().unreadable).toEqual([]);
    expect(localStorage.getItem("chat-store-backup")).toBe(text);
    expect(JSON.parse(localStorage.getItem("chat-store")!)).toMatchObject({
      state: { sessions: [{ id: "s9" }] },
      version: 3.1,
    });
  });

  it("starts empty for sessions that are not a list, and lists them aside at once", async () => {
    const text = JSON.stringify({ state: { sessions: { a: 1 } }, version: 3.1 });
    const store = await loadWith(text);
    expect(store.getState().sessions).toEqual([]);
    store.setState({ activeSessionIndex: 0 });
    expect(JSON.parse(localStorage.getItem("chat-store")!)).toMatchObject({ state: { sessions: [] }, version: 3.1 });
    expect(JSON.parse(localStorage.getItem("chat-store-backup")!)).toEqual([
      { reason: "repaired", rejected: [{ a: 1 }], time: expect.any(String) },
    ]);
  });

  const second = { ...goodSession, id: "s2", topic: "second" };
  it.each<[string, Record<string, unknown>, { topics: string[]; messages: number[]; active: number }]>([
    ["a session that is not an object", { sessions: [goodSession, "x"] }, { topics: ["t"], messages: [1], active: 0 }],
    [
      "a session without messages",
      { sessions: [{ ...goodSession, messages: "hi" }, second] },
      { topics: ["second"], messages: [1], active: 0 },
    ],
    [
      "a null among the messages",
      {
        sessions: [
          { ...goodSession, messages: [null, ...goodSession.messages, { id: "m2", role: "robot", content: "x" }] },
        ],
      },
      { topics: ["t"], messages: [1], active: 0 },
    ],
    ["a numeric topic", { sessions: [{ ...goodSession, topic: 42 }] }, { topics: [""], messages: [1], active: 0 }],
    [
      "an active index past the end",
      { sessions: [goodSession, second], activeSessionIndex: 9 },
      { topics: ["t", "second"], messages: [1, 1], active: 1 },
    ],
    [
      "an active index that is not a number",
      { sessions: [goodSession, second], activeSessionIndex: "1" },
      { topics: ["t", "second"], messages: [1, 1], active: 0 },
    ],
    [
      "the active session dropped",
      { sessions: [goodSession, { id: "bad" }, second], activeSessionIndex: 1 },
      { topics: ["t", "second"], messages: [1, 1], active: 0 },
    ],
    [
      "sessions before the active one dropped",
      { sessions: [null, null, second], activeSessionIndex: 2 },
      { topics: ["second"], messages: [1], active: 0 },
    ],
  ])("keeps what is sound for %s and puts the rest aside", async (_label, state, expected) => {
    const text = JSON.stringify({ state, version: 3.1 });
    const store = await loadWith(text);
    const { sessions, activeSessionIndex } = store.getState();
    expect(sessions.map((s) => s.topic)).toEqual(expected.topics);
    expect(sessions.map((s) => s.messages.length)).toEqual(expected.messages);
    expect(activeSessionIndex).toBe(expected.active);
    expect(sessions.flatMap((s) => s.messages)).toEqual(
      expect.arrayContaining([expect.objectContaining({ id: "m1", content: "hi" })]),
    );
    // The original stays until a write, and what was dropped is kept under the backup key.
    expect(localStorage.getItem("chat-store")).toBe(text);
    const backup = JSON.parse(localStorage.getItem("chat-store-backup") ?? "[]") as { reason: string }[];
    expect(backup.map((b) => b.reason)).toEqual(["repaired"]);
  });

  it("gives a fresh id to a session whose id is missing, not text or another session's, and keeps it", async () => {
    const { id: _dropped, ...withoutId } = goodSession;
    const sessions = [
      goodSession,
      { ...withoutId, topic: "no id" },
      { ...goodSession, id: 7, topic: "numeric" },
      { ...goodSession, topic: "twin" },
    ];
    const store = await loadWith(JSON.stringify({ state: { sessions, activeSessionIndex: 3 }, version: 3.1 }));
    const kept = store.getState().sessions;
    expect(kept.map((s) => s.topic)).toEqual(["t", "no id", "numeric", "twin"]);
    expect(kept[0].id).toBe("s1");
    expect(new Set(kept.map((s) => s.id)).size).toBe(4);
    for (const s of kept) expect(s.id).toMatch(/^[\w-]+$/);
    expect(store.getState().activeSessionIndex).toBe(3);
  });

  it("keeps a message whose id is missing or not text under a fresh id, with its text", async () => {
    const messages = [
      { role: "user", content: "asked without an id", time: "" },
      goodSession.messages[0],
      { id: 5, role: "assistant", content: "answered with a numeric id", time: "" },
    ];
    const store = await loadWith(JSON.stringify({ state: { sessions: [{ ...goodSession, messages }] }, version: 3.1 }));
    const kept = store.getState().sessions[0].messages;
    expect(kept.map((m) => m.content)).toEqual(["asked without an id", "hi", "answered with a numeric id"]);
    expect(kept[1].id).toBe("m1");
    expect(new Set(kept.map((m) => m.id)).size).toBe(3);
    for (const m of kept) expect(m.id).toMatch(/^[\w-]{21}$|^m1$/);
  });

  it("does not put the same damage aside twice when the page loads again before a write", async () => {
    const text = JSON.stringify({ state: { sessions: [goodSession, null] }, version: 3.1 });
    await loadWith(text);
    await loadWith(text);
    expect(JSON.parse(localStorage.getItem("chat-store-backup")!)).toHaveLength(1);
  });

  it("does not overwrite a damaged document whose rejected part cannot be put aside", async () => {
    const text = JSON.stringify({ state: { sessions: [goodSession, null] }, version: 3.1 });
    localStorage.setItem("chat-store", text);
    const setItem = Storage.prototype.setItem;
    const spy = vi.spyOn(Storage.prototype, "setItem").mockImplementation(function (
      this: Storage,
      key: string,
      value: string,
    ) {
      if (key === "chat-store-backup") throw new DOMException("full", "QuotaExceededError");
      setItem.call(this, key, value);
    });
    vi.spyOn(console, "error").mockImplementation(() => {});
    vi.resetModules();
    const store = (await import("./session-state")).useSessionStore;
    const health = (await import("../stored/storage-health")).useStorageHealth;
    store.setState({ activeSessionIndex: 0 });
    expect(localStorage.getItem("chat-store")).toBe(text);
    expect(health.getState().unsaved).toEqual(["chat-store"]);
    spy.mockRestore();
    (await import("../stored/storage-health")).retryStorageWrites();
    expect(health.getState().unsaved).toEqual([]);
    expect(JSON.parse(localStorage.getItem("chat-store")!).state.sessions).toHaveLength(1);
    expect(localStorage.getItem("chat-store-backup")).toContain("null");
  });
});

describe("replies that no request fills any more", () => {
  const block = (message: string) => `\n\n\`\`\`json\n{\n  "error": true,\n  "message": "${message}"\n}\n\`\`\``;
  const aborted = block("The request was aborted: the page went away before the reply ended");
  const reply = (fields: Record<string, unknown>) => ({ id: "r1", time: "", role: "assistant", ...fields });
  const question = { id: "q1", time: "", role: "user", content: "why?" };

  // What the stored reply was, and what it is once loaded: the state the Stop action leaves.
  it.each<[string, Record<string, unknown>, Record<string, unknown>]>([
    [
      "a placeholder stored before the first piece",
      reply({ content: "loading..." }),
      { content: `loading...${aborted}`, streaming: false },
    ],
    [
      "a reply cut while it streamed",
      reply({ content: "Half an ans", streaming: true }),
      { content: `Half an ans${aborted}`, streaming: false },
    ],
    [
      "a streaming reply with no text yet",
      reply({ content: "", streaming: true }),
      { content: aborted, streaming: false },
    ],
    ["a finished reply", reply({ content: "All of it", streaming: false }), { content: "All of it", streaming: false }],
    [
      "a greeting that never streamed",
      reply({ content: "Hi! How can I help you?" }),
      { content: "Hi! How can I help you?" },
    ],
    [
      "a failed reply",
      reply({ content: `loading...${block("AI Service error (500): x")}`, streaming: false, isError: true }),
      { isError: true, streaming: false },
    ],
    [
      "the user's own text that reads like the placeholder",
      { ...question, content: "loading..." },
      { role: "user", content: "loading..." },
    ],
  ])("%s", async (_label, stored, loaded) => {
    const other = {
      ...goodSession,
      id: "s2",
      messages: [{ ...question }, { ...reply({ content: "cut", streaming: true }), id: "r2" }],
    };
    const store = await loadWith(
      JSON.stringify({
        state: { sessions: [{ ...goodSession, messages: [question, stored] }, other], activeSessionIndex: 0 },
        version: 3.1,
      }),
    );
    const [first, second] = store.getState().sessions;
    expect(first.messages[1]).toMatchObject({ id: stored.id, ...loaded });
    if (loaded.isError === undefined) expect(first.messages[1].isError).toBeUndefined();
    // Every session is put right, not only the active one.
    expect(second.messages[1]).toMatchObject({ content: `cut${aborted}`, streaming: false });
    expect(first.messages[0]).toEqual(question);
  });

  it("sends neither form, nor its stop, as an answer, and sends the text a cut reply got", async () => {
    const store = await loadWith(
      JSON.stringify({
        state: {
          sessions: [
            {
              ...goodSession,
              mode: { id: "m", AIModelSettings: { historyMessageCount: 8 } },
              messages: [
                question,
                reply({ content: "loading..." }),
                { ...question, id: "q2", content: "again?" },
                reply({ id: "r2", content: "Half", streaming: true }),
                { ...question, id: "q3", content: "now?" },
              ],
            },
          ],
          activeSessionIndex: 0,
        },
        version: 3.1,
      }),
    );
    const { recentWindow } = await import("../reply/request-window");
    expect(store.getState().sessions[0].messages[1].content).toMatch(/^loading\.\.\./);
    expect(recentWindow(store.getState().sessions[0], {}).map((m) => m.content)).toEqual([
      "why?",
      "again?",
      `Half${aborted}`,
      "now?",
    ]);
  });

  // Another open copy may still run the reply: what it writes of it replaces the stop.
  describe("while another open copy writes", () => {
    const loadedDoc = {
      state: {
        sessions: [{ ...goodSession, messages: [question, reply({ content: "Half", streaming: true })] }],
        activeSessionIndex: 0,
      },
      version: 3.1,
    };
    const announce = (state: unknown) => {
      const text = JSON.stringify({ state, version: 3.1 });
      localStorage.setItem("chat-store", text);
      window.dispatchEvent(
        new StorageEvent("storage", { key: "chat-store", newValue: text, storageArea: localStorage }),
      );
    };
    const storedReply = () =>
      (JSON.parse(localStorage.getItem("chat-store")!) as typeof loadedDoc).state.sessions[0].messages[1];

    it.each<[string, Record<string, unknown>]>([
      ["its later text replaces the stop", reply({ content: "Half and more", streaming: true })],
      ["its end replaces the stop", reply({ content: "Half and more.", streaming: false })],
      [
        "the reply as it was loaded, written back by the copy that runs it, replaces the stop",
        reply({ content: "Half", streaming: true }),
      ],
    ])("%s", async (_label, theirs) => {
      const store = await loadWith(JSON.stringify(loadedDoc));
      expect(storedReply()).toMatchObject({ content: `Half${aborted}`, streaming: false });
      announce({ ...loadedDoc.state, sessions: [{ ...loadedDoc.state.sessions[0], messages: [question, theirs] }] });
      expect(store.getState().sessions[0].messages[1]).toEqual(theirs);
      expect(storedReply()).toEqual(theirs);
    });

    // Another copy writes between this page's read and its first write: it added a session, and
    // left the reply as it was or wrote more of it.
    it.each<[string, Record<string, unknown>, Record<string, unknown>]>([
      [
        "keeps the stop, and writes it, when the reply is as it was loaded",
        reply({ content: "Half", streaming: true }),
        { content: `Half${aborted}`, streaming: false },
      ],
      [
        "takes the later text instead of writing the stop over it",
        reply({ content: "Half and more", streaming: true }),
        { content: "Half and more", streaming: true },
      ],
    ])("%s in a document written just before the stop", async (_label, theirs, kept) => {
      localStorage.setItem("chat-store", JSON.stringify(loadedDoc));
      vi.resetModules();
      const getItem = Storage.prototype.getItem;
      const added = { ...goodSession, id: "s9", topic: "theirs", messages: [] };
      let reads = 0;
      const spy = vi.spyOn(Storage.prototype, "getItem").mockImplementation(function (this: Storage, key: string) {
        if (key === "chat-store" && ++reads === 2) {
          spy.mockRestore();
          const sessions = [{ ...loadedDoc.state.sessions[0], messages: [question, theirs] }, added];
          localStorage.setItem("chat-store", JSON.stringify({ ...loadedDoc, state: { ...loadedDoc.state, sessions } }));
        }
        return getItem.call(this, key);
      });
      const store = (await import("./session-state")).useSessionStore;
      expect(store.getState().sessions.map((s) => s.id)).toEqual(["s1", "s9"]);
      expect(store.getState().sessions[0].messages[1]).toMatchObject(kept);
      expect(storedReply()).toMatchObject(kept);
    });
  });

  it("leaves the document as it was until the next write when nothing was left running", async () => {
    const text = JSON.stringify({ state: { sessions: [goodSession], activeSessionIndex: 0 }, version: 3.1 });
    await loadWith(text);
    expect(localStorage.getItem("chat-store")).toBe(text);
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
      const store = await loadWith(
        JSON.stringify({ state: { sessions: [goodSession], activeSessionIndex: 0, ...shown }, version: 3.1 }),
      );
      expect(store.getState()).toMatchObject({
        showOptionControl: false,
        optionConfig: null,
        showNumberControl: false,
        numberConfig: null,
      });
      expect(store.getState().sessions[0].id).toBe("s1");
    }
  });
});

describe("clearAllData", () => {
  it("empties local storage and keeps late changes from writing it again before the reload", async () => {
    const store = await loadWith(JSON.stringify({ state: { sessions: [goodSession] }, version: 3.1 }));
    localStorage.setItem("lang", "cn");
    const { clearAllData } = await import("./session-lifecycle");
    const { updateSessionById } = await import("./session-writes");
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
