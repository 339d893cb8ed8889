import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { useConfigStore } from "../stores/config-store";
import { messages, session, putSessions } from "../../test/session-fixtures";
import { newMessage } from "../records";
import { requestMessagesFor } from "../reply/request-window";
import { defaultMode, useSessionStore } from "./session-state";
import { getCurrentSession } from "./session-reads";
import {
  appendMessage,
  setContextStart,
  setMessages,
  updateMessage,
  updateMessageById,
  updateSessionById,
} from "./session-writes";
import {
  activateMode,
  clearAllSessions,
  deleteSession,
  initFirstSession,
  newSession,
  resetSession,
  selectSession,
} from "./session-lifecycle";
import { StreamingControllers } from "./reply-controllers";
import { onSessionEvent, type SessionEvent } from "./session-events";

// The undos the operations offered, in order.
type UndoOffer = Extract<SessionEvent, { kind: "undo-offered" }>;
let offers: UndoOffer[] = [];
onSessionEvent((event) => {
  if (event.kind === "undo-offered") offers.push(event);
});

const ids = () => useSessionStore.getState().sessions.map((s) => s.id);
const active = () => useSessionStore.getState().activeSessionIndex;

function fiveSessions(activeIndex: number) {
  const list = ["s0", "s1", "s2", "s3", "s4"].map((id) => session({ id }));
  putSessions(list, activeIndex);
}

beforeEach(() => {
  vi.useFakeTimers();
  offers = [];
});

afterEach(() => {
  vi.advanceTimersByTime(1000);
  vi.useRealTimers();
});

describe("deleteSession", () => {
  it.each([
    [2, 2, 1],
    [3, 1, 1],
    [0, 2, 1],
    [4, 4, 3],
  ])("deleting index %d while %d is active leaves %d active", (index, activeIndex, expected) => {
    fiveSessions(activeIndex);
    const activeId = ids()[activeIndex];
    deleteSession(index);
    expect(ids()).toHaveLength(4);
    expect(active()).toBe(expected);
    if (index !== activeIndex) expect(ids()[active()]).toBe(activeId);
  });

  it("replaces the first session while it is active with a new default one, and undo restores the list", () => {
    fiveSessions(0);
    deleteSession(0);
    expect(ids()).toEqual(["s1", "s2", "s3", "s4", expect.any(String)]);
    expect(active()).toBe(4);
    expect(getCurrentSession()?.topic).toBe("Fastest AI");
    expect(offers.map((o) => [o.what, o.forMs])).toEqual([["delete", 5000]]);
    offers[0].undo();
    expect(ids()).toEqual(["s0", "s1", "s2", "s3", "s4"]);
    expect(active()).toBe(0);
  });

  it.each<[string, number, number, (revert: () => void) => void, { ids: string[]; active: number }]>([
    [
      "a reply elsewhere finishes before the undo",
      3,
      1,
      (revert) => {
        updateMessageById("s1", "s1-m0", { content: "the whole reply", streaming: false });
        revert();
      },
      { ids: ["s0", "s1", "s2", "s3", "s4"], active: 1 },
    ],
    [
      "another session is selected before the undo",
      1,
      1,
      (revert) => {
        selectSession(2);
        revert();
      },
      { ids: ["s0", "s1", "s2", "s3", "s4"], active: 1 },
    ],
    [
      "another session is deleted before the undo",
      3,
      0,
      (revert) => {
        deleteSession(3); // s4, now at position 3
        revert();
      },
      { ids: ["s0", "s1", "s2", "s3"], active: 0 },
    ],
  ])(
    "undo puts the deleted session back where it was and touches nothing else when %s",
    (_label, index, activeIndex, meanwhile, expected) => {
      putSessions(
        Array.from({ length: 5 }, (_, i) =>
          session({
            id: `s${i}`,
            messages: [{ id: `s${i}-m0`, time: "", role: "assistant", content: "part", streaming: true }],
          }),
        ),
        activeIndex,
      );
      deleteSession(index);
      const action = offers[0];
      meanwhile(() => action.undo());
      expect(ids()).toEqual(expected.ids);
      expect(active()).toBe(expected.active);
      const s1 = useSessionStore.getState().sessions.find((x) => x.id === "s1")!;
      if (_label.startsWith("a reply"))
        expect(s1.messages[0]).toMatchObject({ content: "the whole reply", streaming: false });
    },
  );

  it("undo of the active first session drops its replacement unless the user wrote in it", () => {
    fiveSessions(0);
    deleteSession(0);
    const action = offers[0];
    appendMessage(newMessage({ role: "user", content: "typed into the new one" }));
    action.undo();
    expect(ids()).toEqual(["s0", "s1", "s2", "s3", "s4", expect.any(String)]);
    expect(active()).toBe(0);
  });

  // A reply keeps running in the session it was asked in; an undo brings that session back as the
  // reply left it, or with the reply still running into it.
  const part = (content: string, streaming: boolean) => ({ content, streaming });
  it.each<
    [
      string,
      (s: string, m: string) => void,
      (s: string, m: string) => void,
      { reply: object; sessions: number; memory?: string },
    ]
  >([
    [
      "finished while deleted",
      (s, m) => {
        updateMessageById(s, m, part("bit1 bit2 bit3", true));
        updateMessageById(s, m, part("bit1 bit2 bit3 … bit12", false));
      },
      () => {},
      { reply: part("bit1 bit2 bit3 … bit12", false), sessions: 1 },
    ],
    [
      "still running at the undo",
      (s, m) => updateMessageById(s, m, part("bit1 bit2 bit3", true)),
      (s, m) => {
        updateMessageById(s, m, part("bit1 bit2 bit3 … bit12", false));
      },
      { reply: part("bit1 bit2 bit3 … bit12", false), sessions: 1 },
    ],
    [
      "summarised while deleted",
      (s, m) => {
        updateSessionById(s, (x) => void (x.memory = "a summary"));
        updateMessageById(s, m, part("whole", false));
      },
      () => {},
      { reply: part("whole", false), sessions: 1, memory: "a summary" },
    ],
    [
      "finished while the user typed into the replacement",
      (s, m) => {
        appendMessage(newMessage({ role: "user", content: "typed into the new one" }));
        updateMessageById(s, m, part("whole", false));
      },
      () => {},
      { reply: part("whole", false), sessions: 2 },
    ],
  ])("undo of a session whose reply streamed: %s", (_label, whileDeleted, afterUndo, expected) => {
    const streaming = session({
      id: "talk",
      messages: [...messages(1), { id: "reply", time: "", role: "assistant", content: "bit1", streaming: true }],
    });
    putSessions([streaming]);
    deleteSession();
    expect(ids()).not.toContain("talk");
    whileDeleted("talk", "reply");
    offers[0].undo();
    afterUndo("talk", "reply");
    const { sessions } = useSessionStore.getState();
    expect(sessions).toHaveLength(expected.sessions);
    expect(sessions[0].id).toBe("talk");
    expect(active()).toBe(0);
    expect(sessions[0].messages.at(-1)).toMatchObject(expected.reply);
    expect(sessions[0].memory).toBe(expected.memory ?? "");
  });

  it("drops a reply's writes once the undo is no longer offered", () => {
    putSessions([
      session({
        id: "talk",
        messages: [{ id: "reply", time: "", role: "assistant", content: "bit1", streaming: true }],
      }),
      session(),
    ]);
    deleteSession(0);
    vi.advanceTimersByTime(10_000);
    expect(updateMessageById("talk", "reply", part("late", false))).toBe(false);
    expect(ids()).not.toContain("talk");
  });

  it("deleting the only session leaves one new session", () => {
    putSessions([session({ id: "only" })]);
    deleteSession();
    expect(ids()).toHaveLength(1);
    expect(ids()[0]).not.toBe("only");
    expect(active()).toBe(0);
  });

  it("does nothing for an index that designates no session", () => {
    fiveSessions(1);
    deleteSession(7);
    deleteSession(-1);
    expect(ids()).toHaveLength(5);
    expect(offers).toEqual([]);
  });
});

describe("moveSession", () => {
  it.each([
    [0, 3, 0, 3],
    [0, 3, 2, 1],
    [3, 0, 1, 2],
    [1, 2, 4, 4],
  ])("moving %d to %d with %d active makes %d active", (from, to, activeIndex, expected) => {
    fiveSessions(activeIndex);
    const activeId = ids()[activeIndex];
    useSessionStore.getState().moveSession(from, to);
    expect(active()).toBe(expected);
    expect(ids()[active()]).toBe(activeId);
  });
});

describe("newSession and activation", () => {
  it("skips a second creation within 100 ms and allows one after", () => {
    newSession();
    newSession();
    expect(ids()).toHaveLength(1);
    vi.advanceTimersByTime(100);
    newSession();
    expect(ids()).toHaveLength(2);
    expect(active()).toBe(1);
  });

  it("clearAllSessions right after newSession ends with exactly one active session", () => {
    newSession();
    newSession();
    clearAllSessions();
    expect(ids()).toHaveLength(1);
    expect(active()).toBe(0);
  });

  it("lays a mode's own settings over the global ones, and leaves the default mode as it is", () => {
    useConfigStore.setState({ AIModelSettings: { historyMessageCount: 4, sendMemory: true, max_tokens: 500 } });
    newSession({ id: "m", AIModelSettings: { sendMemory: false } });
    expect(getCurrentSession()?.mode.AIModelSettings).toEqual({
      historyMessageCount: 4,
      sendMemory: false,
      max_tokens: 500,
    });
    vi.advanceTimersByTime(100);
    newSession();
    const s = getCurrentSession()!;
    expect(s.mode.AIModelSettings).toEqual({ historyMessageCount: 4, sendMemory: false });
    expect(s.mode).not.toBe(defaultMode);
    expect(s.topic).toBe("Fastest AI");
    expect(s.status).toEqual([{ text: "Fastest AI" }]);
    expect(s.stats).toEqual({ tokenCount: 0, wordCount: 0, charCount: 0, price: 0 });
  });

  it("a new session carries its mode's name in every state the store passes through", () => {
    // Another open copy may take in any state that is written, so none may hold a blank title.
    const topics: string[] = [];
    const stop = useSessionStore.subscribe((state) => topics.push(...state.sessions.map((x) => x.topic)));
    newSession();
    stop();
    expect(topics.length).toBeGreaterThan(0);
    expect(topics.filter((t) => t === "")).toEqual([]);
  });

  it("initFirstSession creates a session only when there is none", () => {
    vi.spyOn(console, "log").mockImplementation(() => {});
    initFirstSession();
    vi.advanceTimersByTime(100);
    initFirstSession();
    expect(ids()).toHaveLength(1);
  });

  it("replaces the conversation by the seeds, leaves it to onActivate, or keeps it", () => {
    putSessions([session({ messages: messages(10) })]);
    activateMode({
      id: "seeded",
      context: [
        { id: "seed-0", role: "system", content: "a" },
        { role: "user", content: "b" },
        { role: "assistant", content: "c" },
      ],
    });
    const seeded = getCurrentSession()!.messages;
    expect(seeded.map((m) => m.content)).toEqual(["a", "b", "c"]);
    expect(seeded[0].id).toBe("seed-0");
    expect(seeded[1].id).toHaveLength(21);

    const onActivate = vi.fn();
    activateMode({ id: "own", name: "Own", context: [{ role: "user", content: "x" }], onActivate });
    expect(onActivate).toHaveBeenCalledOnce();
    expect(getCurrentSession()!.messages).toBe(seeded);
    expect(getCurrentSession()!.topic).toBe("Own");

    activateMode({ id: "plain" });
    expect(getCurrentSession()!.messages).toBe(seeded);
    expect(getCurrentSession()!.status).toEqual([{ text: "plain" }]);
  });

  it("hides both prompts", () => {
    putSessions([session()]);
    useSessionStore.setState({ showOptionControl: true, showNumberControl: true });
    activateMode({ id: "x" });
    expect(useSessionStore.getState()).toMatchObject({ showOptionControl: false, showNumberControl: false });
  });
});

describe("conversations replaced, reset and cleared", () => {
  const seed = { id: "can-0", role: "user" as const, content: "act as a coder" };
  const coder = { id: "Expert coder", context: [seed], AIModelSettings: { historyMessageCount: 4, sendMemory: true } };
  const ask = (content: string) => appendMessage(newMessage({ role: "user", content }));
  const answer = (content: string) => appendMessage(newMessage({ role: "assistant", content }));
  const clearContext = () => {
    setContextStart(getCurrentSession()!.messages.length);
    answer("Context Cleared");
  };

  function talkedAndCleared() {
    putSessions([session({ memory: "old talk", summarizedUntil: 0 })]);
    activateMode(coder);
    ask("first question");
    answer("first answer");
    ask("second question");
    answer("second answer");
    clearContext();
    updateSessionById(getCurrentSession()!.id, (s) => void (s.memory = "summary of the cleared talk"));
  }

  it.each<[string, () => void]>([
    ["reset", () => resetSession()],
    ["activation of a seeding mode", () => activateMode({ ...coder })],
  ])("after a cleared context and a %s, the next request carries the user's new question", (_label, restart) => {
    talkedAndCleared();
    restart();
    const restarted = getCurrentSession()!;
    expect(restarted.messages.map((m) => m.content)).toEqual(["act as a coder"]);
    expect(restarted.contextStart).toBeUndefined();
    expect(restarted).toMatchObject({ memory: "", summarizedUntil: 0 });
    ask("third question after reset");
    const sent = requestMessagesFor(getCurrentSession()!, StreamingControllers.running());
    expect(sent.at(-1)).toMatchObject({ role: "user", content: "third question after reset" });
  });

  it("clearing the context drops the memory of what came before it", () => {
    putSessions([session({ messages: messages(6), memory: "the gist", summarizedUntil: 2 })]);
    setContextStart(6);
    expect(getCurrentSession()).toMatchObject({ contextStart: 6, summarizedUntil: 6, memory: "" });
    setContextStart(99);
    expect(getCurrentSession()!.contextStart).toBe(6);
  });

  it("a list that keeps the messages the memory covers keeps the memory", () => {
    const list = messages(6);
    putSessions([session({ messages: list, memory: "the gist", summarizedUntil: 4, contextStart: 2 })]);
    setMessages([...list, newMessage({ role: "assistant", isError: true, content: "sign in" })]);
    expect(getCurrentSession()).toMatchObject({ memory: "the gist", summarizedUntil: 4, contextStart: 2 });
    setMessages(list.slice(0, 3));
    expect(getCurrentSession()).toMatchObject({ memory: "", summarizedUntil: 0, contextStart: 2 });
    setMessages(list.slice(0, 1));
    expect(getCurrentSession()!.contextStart).toBeUndefined();
  });

  it.each([
    ["an empty seed list", { id: "user mode", name: "Mine", context: [] }],
    ["no seeds at all", { id: "plain" }],
  ])("reset keeps the conversation of a mode with %s, and offers no undo", async (_label, mode) => {
    putSessions([session({ messages: messages(5) }, mode)]);
    const before = getCurrentSession()!.messages;
    resetSession();
    await Promise.resolve();
    expect(getCurrentSession()!.messages).toBe(before);
    expect(offers).toEqual([]);
  });

  it("reset of a seeding mode replaces the conversation and its undo brings it back whole", async () => {
    talkedAndCleared();
    const before = getCurrentSession()!;
    resetSession();
    await Promise.resolve();
    expect(offers.map((o) => [o.what, o.forMs])).toEqual([["reset", 5000]]);
    offers[0].undo();
    expect(getCurrentSession()).toMatchObject({
      messages: before.messages,
      memory: before.memory,
      summarizedUntil: before.summarizedUntil,
      contextStart: before.contextStart,
    });
    expect(useSessionStore.getState().sessions).toHaveLength(1);
  });

  it("undo of a reset after the user wrote in the restarted conversation keeps both", async () => {
    talkedAndCleared();
    const before = getCurrentSession()!;
    resetSession();
    await Promise.resolve();
    ask("a question after the reset");
    offers[0].undo();
    const [old, restarted] = useSessionStore.getState().sessions;
    expect(old.messages.map((m) => m.content)).toEqual(before.messages.map((m) => m.content));
    expect(restarted.messages.map((m) => m.content)).toEqual(["act as a coder", "a question after the reset"]);
    expect(getCurrentSession()!.messages.map((m) => m.content)).toEqual(before.messages.map((m) => m.content));
  });
});

describe("changes to sessions", () => {
  it("shares every untouched object and replaces only what changed", () => {
    const a = session({ messages: messages(3) });
    const b = session({ messages: messages(3) });
    putSessions([a, b], 0);
    updateMessage({ index: 1, update: { deleted: true } });
    const [a2, b2] = useSessionStore.getState().sessions;
    expect(b2).toBe(b);
    expect(a2).not.toBe(a);
    expect(a2.messages[0]).toBe(a.messages[0]);
    expect(a2.messages[1]).toMatchObject({ deleted: true, content: "message 1" });
    expect(a.messages[1].deleted).toBeUndefined();
  });

  it("ignores updateMessage outside the list", () => {
    const a = session({ messages: messages(2) });
    putSessions([a]);
    updateMessage({ index: 2, update: { content: "x" } });
    updateMessage({ index: -1, update: { content: "x" } });
    expect(useSessionStore.getState().sessions[0]).toBe(a);
  });

  it("writes by id into a session that is not active and drops writes for missing ones", () => {
    const a = session({ messages: messages(2) });
    const b = session({ messages: messages(2) });
    putSessions([a, b], 1);
    expect(updateMessageById(a.id, a.messages[1].id, { content: "reply" })).toBe(true);
    expect(useSessionStore.getState().sessions[0].messages[1].content).toBe("reply");
    expect(useSessionStore.getState().sessions[1]).toBe(b);
    expect(updateMessageById("gone", a.messages[1].id, { content: "x" })).toBe(false);
    expect(updateMessageById(a.id, "gone", { content: "x" })).toBe(false);
    expect(updateSessionById("gone", (s) => void (s.memory = "x"))).toBe(false);
  });

  it("operations on the active session do nothing without one", () => {
    vi.spyOn(console, "warn").mockImplementation(() => {});
    updateMessage({ index: 0, update: { content: "x" } });
    setContextStart(3);
    expect(getCurrentSession()).toBeNull();
    expect(console.warn).toHaveBeenCalledWith("[SessionStore] No session found at index", 0);
  });
});

describe("the chat-store document", () => {
  it("never holds the reply controllers", () => {
    putSessions([session()]);
    StreamingControllers.add("m1", new AbortController());
    const doc = JSON.parse(localStorage.getItem("chat-store")!) as { state: Record<string, unknown>; version: number };
    expect(doc.version).toBe(3.1);
    expect(Object.keys(doc.state)).toEqual([
      "sessions",
      "activeSessionIndex",
      "inputRef",
      "scrollRef",
      "showOptionControl",
      "optionConfig",
      "showNumberControl",
      "numberConfig",
      "deletions",
      "lastUpdateTime",
      "copies",
    ]);
  });

  it("stop and stopAll abort the registered controllers; remove empties an entry", () => {
    const c1 = new AbortController();
    const c2 = new AbortController();
    StreamingControllers.add("a", c1);
    StreamingControllers.add("b", c2);
    StreamingControllers.stop("missing");
    StreamingControllers.remove("b");
    StreamingControllers.stopAll();
    expect(c1.signal.aborted).toBe(true);
    expect(c2.signal.aborted).toBe(false);
    StreamingControllers.stop("b");
    expect(c2.signal.aborted).toBe(false);
  });
});
