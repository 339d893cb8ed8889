import { beforeEach, describe, expect, it, onTestFinished, vi } from "vitest";
import type { Message, Mode } from "../records";
import { serviceClient } from "../service/client";
import type { ChatRequestOptions } from "../service/ai-client";
import { messages, session, putSessions } from "../../test/session-fixtures";
import { getCurrentSession } from "../session/session-reads";
import { StreamingControllers } from "../session/reply-controllers";
import { configureLogger } from "../../shared/utils/logger";
import { isSendableMessage } from "./messages";
import { recentWindow, requestMessagesFor } from "./request-window";
import { startSummaryIfDue } from "./summarize";

// What a request of the active session would carry, and the summary step beside it, as the reply does.
function requestOfActive() {
  const active = getCurrentSession();
  if (!active) return [];
  const running = StreamingControllers.running();
  const list = requestMessagesFor(active, running);
  startSummaryIfDue(active, running);
  return list;
}
const windowOfActive = () => {
  const active = getCurrentSession();
  return active ? recentWindow(active, StreamingControllers.running()) : [];
};

const contents = (list: ReadonlyArray<{ content?: string }>) => list.map((m) => m.content);
const mode = (settings: Mode["AIModelSettings"], extra: Partial<Mode> = {}): Mode => ({
  id: "m",
  AIModelSettings: settings,
  ...extra,
});

let sent: ChatRequestOptions[];
beforeEach(() => {
  sent = [];
  vi.spyOn(serviceClient.llm, "send").mockImplementation(async (o) => void sent.push(o));
});

describe("the recent window", () => {
  it("sends greeting, question, answer and new question with the default mode", () => {
    const list = messages(4, (i) => ({ content: ["Hi!", "What is 2+2?", "4", "And 3+3?"][i] }));
    putSessions([session({ messages: list })]);
    expect(contents(requestOfActive())).toEqual(["Hi!", "What is 2+2?", "4", "And 3+3?"]);
    expect(sent).toHaveLength(0);
  });

  it("skips error and reference messages without counting them", () => {
    const list = messages(5, (i) => (i === 3 ? { isError: true } : i === 2 ? { mode: "Reference" } : {}));
    putSessions([session({ messages: list }, mode({ historyMessageCount: 2 }))]);
    expect(contents(windowOfActive())).toEqual(["message 1", "message 4"]);
  });

  it.each<[string, (id: string) => Partial<Message>, boolean]>([
    ["a reply still streaming", () => ({ content: "half a repl", streaming: true }), false],
    [
      "a placeholder whose reply runs",
      (id) => (StreamingControllers.add(id, new AbortController()), { content: "loading..." }),
      false,
    ],
    ["a finished reply", () => ({ content: "a whole reply", streaming: false }), true],
  ])("sends %s only once it has ended", (_label, make, sent) => {
    const list = messages(4);
    const reply = { ...list[2], role: "assistant" as const };
    Object.assign(reply, make(reply.id));
    putSessions([session({ messages: [list[0], list[1], reply, list[3]] }, mode({ historyMessageCount: 4 }))]);
    expect(
      windowOfActive()
        .map((m) => m.id)
        .includes(reply.id),
    ).toBe(sent);
    expect(windowOfActive()).toHaveLength(sent ? 4 : 3);
    StreamingControllers.remove(reply.id);
  });

  it("ends the walk at the latest message when it does not fit the budget, yet sends that question alone", () => {
    const latest = "a".repeat(44);
    putSessions([
      session(
        { messages: [...messages(3), ...messages(1, () => ({ content: latest }))] },
        mode({ historyMessageCount: 4, max_tokens: 10 }),
      ),
    ]);
    expect(contents(windowOfActive())).toEqual([latest]);
    expect(contents(requestOfActive())).toEqual([latest]);
  });

  it("ends the walk at an older message that does not fit the budget", () => {
    const list = [
      ...messages(1, () => ({ content: "a".repeat(44) })),
      ...messages(3, (i) => ({ content: `m${i}`, role: i === 0 ? "assistant" : i === 1 ? "user" : "assistant" })),
    ];
    putSessions([session({ messages: list }, mode({ historyMessageCount: 10, max_tokens: 10 }))]);
    expect(contents(windowOfActive())).toEqual(["m0", "m1", "m2"]);
  });

  // A window without the user's newest message would ask the service about nothing it can see.
  it.each([
    { name: "a message count of 0", settings: { historyMessageCount: 0 }, expected: ["question"] },
    { name: "a token budget of 0", settings: { historyMessageCount: 4, max_tokens: 0 }, expected: ["question"] },
    {
      name: "a count that ends on a later answer",
      settings: { historyMessageCount: 1 },
      expected: ["question", "tool answer"],
      answerLast: true,
    },
  ])("keeps the newest user message with $name", ({ settings, expected, answerLast }) => {
    const list = [
      ...messages(2, (i) => ({ content: `old ${i}` })),
      ...messages(1, () => ({ role: "user", content: "question" })),
      ...(answerLast ? messages(1, () => ({ role: "assistant", content: "tool answer" })) : []),
    ];
    putSessions([session({ messages: list }, mode(settings))]);
    expect(contents(windowOfActive())).toEqual(expected);
  });

  it("keeps no user message from before the context start", () => {
    putSessions([session({ messages: messages(4), contextStart: 4 }, mode({ historyMessageCount: 0 }))]);
    expect(windowOfActive()).toEqual([]);
  });

  it("allows a total exactly equal to the budget", () => {
    const list = messages(3, () => ({ content: "abcd" }));
    putSessions([session({ messages: list }, mode({ historyMessageCount: 9, max_tokens: 2 }))]);
    expect(windowOfActive()).toHaveLength(2);
  });

  it("uses one message and 2,000 tokens when the mode sets neither", () => {
    putSessions([session({ messages: messages(5) }, mode(undefined))]);
    expect(contents(windowOfActive())).toEqual(["message 4"]);
  });

  it("never reaches before the context start", () => {
    putSessions([session({ messages: messages(10), contextStart: 5 }, mode({ historyMessageCount: 20 }))]);
    expect(contents(windowOfActive())).toEqual(["message 5", "message 6", "message 7", "message 8", "message 9"]);
  });

  it("sends deleted messages", () => {
    expect(isSendableMessage({ id: "x", time: "", role: "user", content: "", deleted: true })).toBe(true);
    expect(isSendableMessage(undefined)).toBe(false);
  });
});

describe("request list with references and memory", () => {
  const seeds = [{ id: "seed", role: "system" as const, content: "be brief" }];

  it("with sendMemory: seeds, references, memory, window, recap; and a summary beside it", () => {
    putSessions([
      session(
        { messages: messages(8), references: "refs", memory: "old talk" },
        mode({ historyMessageCount: 2, sendMemory: true }, { context: seeds }),
      ),
    ]);
    const list = requestOfActive();
    expect(list.map((m) => [m.role, m.content])).toEqual([
      ["system", "be brief"],
      ["user", "refs"],
      ["system", "old talk"],
      ["user", "message 6"],
      ["assistant", "message 7"],
      ["system", "This is a summary of the chat history as a recap: old talk"],
    ]);
    expect(list[1].mode).toBe("Reference");
    expect(sent).toHaveLength(1);
    expect(sent[0].config).toEqual({ stream: false });
    expect(contents(sent[0].messages)).toEqual([
      "This is a summary of the chat history as a recap: old talk",
      ...contents(messages(6)),
      "Summarize the discussion briefly in 200 words or less to use as a prompt for future context.",
    ]);
  });

  it("without sendMemory: the memory once, no recap, no summary", () => {
    putSessions([
      session({ messages: messages(8), memory: "old talk" }, mode({ historyMessageCount: 2, sendMemory: false })),
    ]);
    expect(contents(requestOfActive())).toEqual(["old talk", "message 6", "message 7"]);
    expect(sent).toHaveLength(0);
  });
});

describe("the lines it logs", () => {
  const modeless = () => ({ ...session({ messages: messages(8) }), mode: undefined as unknown as Mode });

  it("without a mode: the request list says so and is empty, the summary step says so and starts nothing", () => {
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    const s = modeless();
    expect(requestMessagesFor(s, {})).toEqual([]);
    expect(error).toHaveBeenLastCalledWith("[getMessagesWithMemory] No mode found");
    expect(startSummaryIfDue(s, {})).toBe(false);
    expect(error).toHaveBeenLastCalledWith("[summarizeSession] No mode found, skipping summarization");
    expect(sent).toHaveLength(0);
  });

  it("the recent window names the session it walks in a debug line", () => {
    const log = vi.spyOn(console, "log").mockImplementation(() => {});
    const s = session({ messages: messages(3) });
    // The debug logger speaks as in development and test builds.
    configureLogger("test");
    onTestFinished(() => configureLogger());
    recentWindow(s, {});
    const lines = log.mock.calls.filter(([first]) => String(first).includes("[Getting prompt], session: "));
    expect(lines.map((args) => args.slice(1))).toEqual([[s.id]]);
  });
});
