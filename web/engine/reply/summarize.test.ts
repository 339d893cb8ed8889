import { beforeEach, describe, expect, it, vi } from "vitest";
import { newMessage, type Message, type Mode, type Session } from "../records";
import type { ChatRequestOptions } from "../service/ai-client";
import { serviceClient } from "../service/client";
import { useSessionStore } from "../session/session-state";
import { getCurrentSession } from "../session/session-reads";
import { appendMessage, getSessionById, setContextStart, setMessages } from "../session/session-writes";
import type { RunningReplies } from "../session/reply-controllers";
import { messages, putSessions, session } from "../../test/session-fixtures";
import { requestBotReply } from "./request-bot-reply";
import { startSummaryIfDue, summaryRange } from "./summarize";

const contents = (list: ReadonlyArray<{ content?: string }>) => list.map((m) => m.content);
const mode = (settings: Mode["AIModelSettings"], extra: Partial<Mode> = {}): Mode => ({
  id: "m",
  AIModelSettings: settings,
  ...extra,
});
const withMemory = mode({ historyMessageCount: 4, sendMemory: true });

// The summary requests made, each answered when the test says so.
let summaries: ChatRequestOptions[];
let replies: ChatRequestOptions[];
beforeEach(() => {
  summaries = [];
  replies = [];
  vi.spyOn(serviceClient.llm, "send").mockImplementation(async (o) => {
    (o.config?.stream ? replies : summaries).push(o);
  });
  vi.spyOn(console, "error").mockImplementation(() => {});
});

const NONE_RUNNING: RunningReplies = {};
// The messages the next summary of the session would carry.
const candidates = (s: Session, running = NONE_RUNNING) => summaryRange(s, running)?.candidates ?? [];
const summarised = (o: ChatRequestOptions) => o.messages.slice(1, -1) as Message[];
const current = (id: string) => getSessionById(id)!;

describe("summary ranges", () => {
  it.each([
    ["three messages and a window of four", 3, 0],
    ["eight messages past a window of four", 8, 4],
  ])("%s", (_label, count, expected) => {
    expect(candidates(session({ messages: messages(count) }, withMemory))).toHaveLength(expected);
  });

  it("starts at the memory's bound or the context start, skipping unsendable ones", () => {
    const list = messages(10, (i) => (i === 6 ? { isError: true } : {}));
    const s = session({ messages: list, summarizedUntil: 3, contextStart: 5 }, mode({ historyMessageCount: 2 }));
    expect(contents(candidates(s))).toEqual(["message 5", "message 7"]);
    // Without a count the window holds one message, and the summary stops short of it.
    expect(contents(candidates({ ...s, mode: mode({}) }))).toEqual(["message 5", "message 7", "message 8"]);
  });

  it("above the threshold takes the oldest messages first, as many as the count, and leaves the rest for later", () => {
    const long = (i: number): Partial<Message> => ({ content: `${i} ${"x".repeat(4000)}` });
    const s = session({ messages: messages(12, long) }, withMemory);
    expect(candidates(s).map((m) => m.content.split(" ")[0])).toEqual(["0", "1", "2", "3"]);
    expect(candidates({ ...s, summarizedUntil: 4 }).map((m) => m.content.split(" ")[0])).toEqual(["4", "5", "6", "7"]);
  });

  it("stops at a reply that is still running, which is summarised once it has ended", () => {
    const list = messages(9);
    const s = session({ messages: list }, withMemory);
    expect(contents(candidates(s, { [list[3].id]: new AbortController() }))).toEqual([
      "message 0",
      "message 1",
      "message 2",
    ]);
    list[3] = { ...list[3], streaming: true };
    expect(contents(candidates(session({ messages: list }, withMemory)))).toEqual([
      "message 0",
      "message 1",
      "message 2",
    ]);
  });
});

describe("the memory", () => {
  // A turn as the page makes it: the question appended, the request with its summary beside it,
  // the reply; summaries finish when they come.
  async function turn(sessionId: string, i: number, answerSummaries: boolean) {
    appendMessage(newMessage({ role: "user", content: `question ${i}` }));
    const done = requestBotReply(getCurrentSession()!);
    replies.at(-1)!.onFinish(`answer ${i}`);
    await done;
    if (answerSummaries) for (const s of summaries.splice(0)) s.onFinish(`memory after ${i}`);
    return current(sessionId);
  }

  it("covers every message that left the recent window exactly once, over 24 turns", async () => {
    const s = session({}, withMemory);
    putSessions([s]);
    const counts = new Map<string, number>();
    const count = () => {
      for (const o of summaries) for (const m of summarised(o)) counts.set(m.id, (counts.get(m.id) ?? 0) + 1);
    };
    for (let i = 1; i <= 24; i++) {
      appendMessage(newMessage({ role: "user", content: `question ${i}` }));
      const done = requestBotReply(getCurrentSession()!);
      count();
      // The summary comes back after the placeholder and the reply, as it does from the service.
      replies.at(-1)!.onFinish(`answer ${i}`);
      await done;
      for (const o of summaries.splice(0)) o.onFinish(`memory after ${i}`);
    }
    const after = current(s.id);
    expect(after.messages).toHaveLength(48);
    const left = after.messages.slice(0, after.summarizedUntil);
    // The last request was made with 47 messages, the newest four of them its window.
    expect(after.summarizedUntil).toBe(47 - 4);
    expect(left.map((m) => counts.get(m.id) ?? 0)).toEqual(left.map(() => 1));
    expect(after.messages.slice(after.summarizedUntil).every((m) => !counts.has(m.id))).toBe(true);
    expect(after.memory).toBe("memory after 24");
  });

  it("runs one summary at a time per session, and the next one takes up where it ended", async () => {
    const s = session({ messages: messages(8) }, withMemory);
    putSessions([s]);
    await turn(s.id, 1, false);
    await turn(s.id, 2, false);
    expect(summaries).toHaveLength(1);
    summaries.splice(0)[0].onFinish("first memory");
    expect(current(s.id)).toMatchObject({ memory: "first memory", summarizedUntil: 5 });
    await turn(s.id, 3, false);
    expect(contents(summarised(summaries[0]))).toEqual(contents(current(s.id).messages.slice(5, 9)));
  });

  it.each([
    ["an empty text", (o: ChatRequestOptions) => o.onFinish("")],
    ["only white space", (o: ChatRequestOptions) => o.onFinish(" \n ")],
    ["a failure", (o: ChatRequestOptions) => o.onError?.(new Error("Request failed with status 500"))],
  ])("keeps the old memory and bound after a summary of %s, and tries again with the next request", (_label, end) => {
    const s = session({ messages: messages(10), memory: "built memory", summarizedUntil: 2 }, withMemory);
    putSessions([s]);
    startSummaryIfDue(getCurrentSession()!, NONE_RUNNING);
    end(summaries.splice(0)[0]);
    expect(current(s.id)).toMatchObject({ memory: "built memory", summarizedUntil: 2 });
    startSummaryIfDue(getCurrentSession()!, NONE_RUNNING);
    expect(contents(summarised(summaries[0]))).toEqual(contents(s.messages.slice(2, 6)));
  });

  it.each<[string, () => void]>([
    ["the conversation was replaced", () => setMessages([newMessage({ role: "assistant", content: "fresh start" })])],
    ["the context was cleared", () => setContextStart(useSessionStore.getState().sessions[0].messages.length)],
  ])("drops a summary that comes back after %s", (_label, change) => {
    const s = session({ messages: messages(10) }, withMemory);
    putSessions([s]);
    startSummaryIfDue(getCurrentSession()!, NONE_RUNNING);
    change();
    const before = current(s.id);
    summaries[0].onFinish("memory of another conversation");
    expect(current(s.id)).toEqual(before);
    expect(before.memory).toBe("");
  });

  it("a summary that finishes after a switch renews the session that asked", () => {
    const asking = session({ messages: messages(8) }, mode({ historyMessageCount: 2, sendMemory: true }));
    const other = session({ messages: messages(2) });
    putSessions([asking, other], 0);
    startSummaryIfDue(getCurrentSession()!, NONE_RUNNING);
    putSessions([asking, other], 1);
    summaries[0].onFinish("the gist");
    expect(current(asking.id)).toMatchObject({ memory: "the gist", summarizedUntil: 6 });
    expect(current(other.id).memory).toBe("");
  });
});
