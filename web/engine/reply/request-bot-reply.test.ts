import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { Message, Mode } from "../records";
import { Locale } from "../../shared/locales/locale";
import {
  createAIServiceClient,
  REPLY_CUT_MESSAGE,
  REPLY_TOO_LONG_MESSAGE,
  ReplyCutError,
  ReplyTooLongError,
  SignInEndedError,
  type ChatRequestOptions,
} from "../service/ai-client";
import { serviceClient } from "../service/client";
import { useSessionStore } from "../session/session-state";
import { getCurrentSession } from "../session/session-reads";
import { getSessionById } from "../session/session-writes";
import { selectSession } from "../session/session-lifecycle";
import { messages, putSessions, session } from "../../test/session-fixtures";
import { requestBotReply } from "./request-bot-reply";

let calls: ChatRequestOptions[];
const lastCall = () => calls[calls.length - 1];

function startReply(sessionMessages = messages(1)) {
  const s = session({ messages: sessionMessages });
  const other = session({ messages: messages(1, () => ({ content: "other" })) });
  putSessions([s, other], 0);
  const done = requestBotReply(getCurrentSession()!);
  const placeholder = getSessionById(s.id)!.messages.at(-1)!;
  return {
    s,
    other,
    done,
    placeholder,
    reply: () => getSessionById(s.id)?.messages.find((m) => m.id === placeholder.id),
  };
}

beforeEach(() => {
  vi.useFakeTimers();
  calls = [];
  vi.spyOn(serviceClient.llm, "send").mockImplementation(
    (o) =>
      new Promise<void>(() => {
        calls.push(o);
        o.onController?.(new AbortController());
      }),
  );
  vi.spyOn(console, "error").mockImplementation(() => {});
});

afterEach(() => {
  vi.useRealTimers();
});

describe("requestBotReply", () => {
  it("in a session without a mode sends an empty list and logs only the request list's line", () => {
    putSessions([{ ...session({ messages: messages(6) }), mode: undefined as unknown as Mode }]);
    void requestBotReply(getCurrentSession()!);
    expect(calls.map((c) => c.messages)).toEqual([[]]);
    expect(vi.mocked(console.error).mock.calls).toEqual([["[getMessagesWithMemory] No mode found"]]);
  });

  it("appends a loading placeholder and registers its controller", () => {
    const { placeholder } = startReply();
    expect(placeholder).toMatchObject({ role: "assistant", content: "loading..." });
    expect(placeholder.streaming).toBeUndefined();
    expect(useSessionStore.getState().streamingControllers[placeholder.id]).toBeInstanceOf(AbortController);
    expect(lastCall().config).toEqual({ stream: true });
  });

  it("applies pieces at most every 500 ms, the first at once, and the whole text at the finish", async () => {
    const { done, placeholder, reply } = startReply();
    const applied: number[] = [];
    let seen = placeholder.content;
    const unsubscribe = useSessionStore.subscribe(() => {
      const m = reply();
      if (m?.streaming && m.content !== seen) applied.push(Date.now());
      seen = m?.content ?? seen;
    });
    const start = Date.now();
    let text = "";
    for (let i = 1; i <= 20; i++) {
      await vi.advanceTimersByTimeAsync(100);
      text += `p${i} `;
      lastCall().onUpdate?.(text, `p${i} `);
    }
    unsubscribe();
    expect(applied.map((t) => t - start)).toEqual([100, 600, 1100, 1600]);
    lastCall().onFinish(text);
    await done;
    expect(reply()).toMatchObject({ content: text, streaming: false });
    expect(useSessionStore.getState().streamingControllers[placeholder.id]).toBeUndefined();
  });

  it("ignores empty updates", () => {
    const { reply } = startReply();
    lastCall().onUpdate?.("", "");
    expect(reply()?.content).toBe("loading...");
  });

  it("a stop keeps the text so far and appends the error block, without marking an error", async () => {
    const { done, reply } = startReply();
    lastCall().onUpdate?.("Half an answer", "Half an answer");
    const abort = new Error("This operation was aborted");
    abort.name = "AbortError";
    lastCall().onError?.(abort);
    await done;
    const m = reply()!;
    expect(m.content).toBe(
      'Half an answer\n\n```json\n{\n  "error": true,\n  "message": "This operation was aborted"\n}\n```',
    );
    expect(m.isError).toBeUndefined();
    expect(m.streaming).toBe(false);
  });

  it("a failure keeps loading..., appends the error block and marks an error", async () => {
    const { done, reply } = startReply();
    lastCall().onError?.(new Error("AI Service error (401): Unauthorized"));
    await done;
    expect(reply()).toMatchObject({
      content:
        'loading...\n\n```json\n{\n  "error": true,\n  "message": "AI Service error (401): Unauthorized"\n}\n```',
      isError: true,
      streaming: false,
    });
  });

  it("a refused sign-in that has ended adds the way to sign in again below the error block", async () => {
    const { done, reply } = startReply();
    lastCall().onError?.(new SignInEndedError("AI Service error (401): Unauthorized"));
    await done;
    const content = reply()?.content ?? "";
    expect(
      content.startsWith(
        'loading...\n\n```json\n{\n  "error": true,\n  "message": "AI Service error (401): Unauthorized"\n}\n```',
      ),
    ).toBe(true);
    expect(content.endsWith(`\n\n${Locale.Error.Unauthorized}`)).toBe(true);
    expect(reply()?.isError).toBe(true);
  });

  const block = (message: string) => `\n\n\`\`\`json\n{\n  "error": true,\n  "message": "${message}"\n}\n\`\`\``;
  it.each([
    [
      "a reply stopped at its bound keeps all it brought within it, as a stop",
      new ReplyTooLongError("Half an answer, and the rest up to the bound"),
      `Half an answer, and the rest up to the bound${block(REPLY_TOO_LONG_MESSAGE)}`,
      undefined,
    ],
    [
      "a JSON reply past the bound keeps what was shown, as a stop",
      new ReplyTooLongError(),
      `Half an answer${block(REPLY_TOO_LONG_MESSAGE)}`,
      undefined,
    ],
    [
      "a stream cut before its end keeps what was shown and is a failure",
      new ReplyCutError(),
      `Half an answer${block(REPLY_CUT_MESSAGE)}`,
      true,
    ],
  ])("%s", async (_label, error, content, isError) => {
    const { done, reply } = startReply();
    lastCall().onUpdate?.("Half an answer", "Half an answer");
    lastCall().onError?.(error);
    await done;
    expect(reply()).toMatchObject({ content, streaming: false });
    expect(reply()?.isError).toBe(isError);
  });

  it("keeps writing into its own session after a switch", async () => {
    const { s, other, done, reply } = startReply();
    selectSession(1);
    lastCall().onUpdate?.("first", "first");
    lastCall().onFinish("first and last");
    await done;
    expect(reply()?.content).toBe("first and last");
    expect(getSessionById(other.id)).toBe(other);
    expect(useSessionStore.getState().activeSessionIndex).toBe(1);
    expect(getSessionById(s.id)!.messages).toHaveLength(2);
  });

  it("runs out quietly when its session or its message was deleted", async () => {
    const first = startReply();
    const before = useSessionStore.getState().sessions;
    useSessionStore.setState({ sessions: before.filter((x) => x.id !== first.s.id) });
    const remaining = useSessionStore.getState().sessions;
    lastCall().onUpdate?.("late", "late");
    lastCall().onError?.(new Error("network down"));
    await first.done;
    expect(useSessionStore.getState().sessions).toBe(remaining);

    const second = startReply();
    useSessionStore.setState({
      sessions: useSessionStore
        .getState()
        .sessions.map((x) =>
          x.id === second.s.id ? { ...x, messages: x.messages.filter((m) => m.id !== second.placeholder.id) } : x,
        ),
    });
    const kept = useSessionStore.getState().sessions;
    lastCall().onFinish("late");
    await second.done;
    expect(useSessionStore.getState().sessions).toBe(kept);
  });

  it("takes the answer to a reference question as the references and sends nothing", async () => {
    const question: Partial<Message> = {
      role: "assistant",
      content: "What's the reference information?",
      mode: "Reference",
    };
    const list = [...messages(1, () => question), ...messages(1, () => ({ role: "user", content: "the facts" }))];
    const s = session({ messages: list });
    putSessions([s]);
    await requestBotReply(getCurrentSession()!);
    expect(calls).toHaveLength(0);
    expect(getSessionById(s.id)).toMatchObject({ references: "the facts" });
    expect(getSessionById(s.id)!.messages.at(-1)).toMatchObject({ role: "assistant", content: "References added 👍" });

    const next = [...getSessionById(s.id)!.messages, ...messages(1, () => ({ content: "question" }))];
    putSessions([{ ...getSessionById(s.id)!, messages: next }]);
    void requestBotReply(getCurrentSession()!);
    // The references lead; the window then holds the turns after the tagged question.
    expect(lastCall().messages.map((m) => [m.role, m.content])).toEqual([
      ["user", "the facts"],
      ["user", "the facts"],
      ["assistant", "References added 👍"],
      ["user", "question"],
    ]);
  });
});

describe("requestBotReply without a token", () => {
  it("fails at once with the login message and makes no request", async () => {
    const client = createAIServiceClient({
      getEndpoint: () => "http://127.0.0.1:9/api/chat",
      getHeaders: async () => ({ "Content-Type": "application/json" }),
    });
    vi.mocked(serviceClient.llm.send).mockImplementation((o) => client.send(o));
    const fetchSpy = vi.spyOn(globalThis, "fetch");
    const { done, reply } = startReply();
    await done;
    expect(fetchSpy).not.toHaveBeenCalled();
    expect(reply()?.isError).toBe(true);
    expect(reply()?.content).toContain('"message": "No authentication token available. Please login first."');
  });
});
