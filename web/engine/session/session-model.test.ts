// The whole road of a conversation's context, driven by random sequences of what a user and the
// AI service do, with the rules that must hold after every step. A failing run prints its seed
// and its steps; SESSION_MODEL_SEED=<seed> runs that sequence again.
import fc from "fast-check";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { submitText } from "../submit/submit";
import { newMessage, type Message, type Mode, type Session } from "../records";
import { isSendableMessage } from "../reply/messages";
import { recentWindow } from "../reply/request-window";
import type { ChatRequestOptions } from "../service/ai-client";
import { serviceClient } from "../service/client";
import { flushPendingWrites } from "../stored/write-pace";
import { putSessions, resetSessionStore, session } from "../../test/session-fixtures";
import { useSessionStore } from "./session-state";
import { getCurrentSession } from "./session-reads";
import { appendMessage, setContextStart, updateMessage } from "./session-writes";
import { activateMode, resetSession } from "./session-lifecycle";
import { StreamingControllers } from "./reply-controllers";

// The request waits for the frame that shows the message; here that frame is drawn at once.
vi.mock("../../shared/utils/next-paint", () => ({ afterNextPaint: () => Promise.resolve() }));

const SUMMARIZE = "Summarize the discussion briefly in 200 words or less to use as a prompt for future context.";
const RECAP = "This is a summary of the chat history as a recap: ";

interface Settings {
  historyMessageCount: number;
  max_tokens?: number;
}

/** What the test knows besides the store: the requests the service holds, and what each summary that became the memory covered. */
interface Model {
  settings: Settings;
  replies: ChatRequestOptions[];
  summaries: ChatRequestOptions[];
  /** Message id -> the summaries that became the memory and carried it, since the memory was last empty. */
  covered: Map<string, number>;
  /** The request list of the last send, when the last step was one. */
  lastRequest: { text: string; messages: ChatRequestOptions["messages"] } | null;
  replyCount: number;
}

const memoryMode = (s: Settings): Mode => ({ id: "with memory", AIModelSettings: { ...s, sendMemory: true } });
const seedingMode = (s: Settings): Mode => ({
  id: "seeding",
  context: [
    { id: "seed-0", role: "system", content: "Answer briefly." },
    { role: "user", content: "Let us begin." },
  ],
  AIModelSettings: { ...s, sendMemory: true },
});
const plainMode = (s: Settings): Mode => ({ id: "plain", name: "Plain", AIModelSettings: { ...s, sendMemory: true } });

const current = () => getCurrentSession()!;

// Lets the page's queued work run: the request after the frame, the writes and callbacks.
const settle = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

function applyIfMemoryChanged(model: Model, before: Session, summary: ChatRequestOptions, text: string) {
  const after = current();
  if (after.memory === text && after.memory !== before.memory) {
    for (const m of summary.messages.slice(1, -1) as Message[])
      model.covered.set(m.id, (model.covered.get(m.id) ?? 0) + 1);
  }
}

// ---- the steps ----

type Step = fc.AsyncCommand<Model, object>;

class Send implements Step {
  constructor(readonly text: string) {}
  check = () => true;
  async run(model: Model) {
    const replies = model.replies.length;
    submitText(this.text, true);
    await settle();
    const request = model.replies.length > replies ? model.replies[model.replies.length - 1] : null;
    model.lastRequest = request ? { text: this.text, messages: request.messages } : null;
    expect(request, "a sent text is asked of the service").not.toBeNull();
  }
  toString = () =>
    `send(${JSON.stringify(this.text.slice(0, 20))}${this.text.length > 20 ? `…${this.text.length}` : ""})`;
}

class ReplyPiece implements Step {
  check = (m: Readonly<Model>) => m.replies.length > 0;
  async run(model: Model) {
    const piece = `a part of reply ${++model.replyCount}`;
    model.replies[0].onUpdate?.(piece, piece);
    await settle();
  }
  toString = () => "reply piece";
}

class ReplyFinish implements Step {
  check = (m: Readonly<Model>) => m.replies.length > 0;
  async run(model: Model) {
    model.replies.shift()!.onFinish(`reply ${++model.replyCount}`);
    await settle();
  }
  toString = () => "reply finish";
}

class Stop implements Step {
  check = () => true;
  async run() {
    StreamingControllers.stopAll();
    await settle();
  }
  toString = () => "stop";
}

class ClearContext implements Step {
  check = () => true;
  async run() {
    // As the palette's command does.
    setContextStart(current().messages.length);
    appendMessage(newMessage({ role: "assistant", content: "Context Cleared" }));
    await settle();
  }
  toString = () => "clear context";
}

class Reset implements Step {
  check = () => true;
  async run() {
    resetSession();
    await settle();
  }
  toString = () => "reset";
}

class Activate implements Step {
  constructor(readonly seeding: boolean) {}
  check = () => true;
  async run(model: Model) {
    activateMode((this.seeding ? seedingMode : plainMode)(model.settings));
    await settle();
  }
  toString = () => (this.seeding ? "activate a seeding mode" : "activate a plain mode");
}

class DeleteMessage implements Step {
  constructor(readonly at: number) {}
  check = () => true;
  async run() {
    const count = current().messages.length;
    if (count > 0) updateMessage({ index: Math.floor(this.at * count), update: { deleted: true } });
    await settle();
  }
  toString = () => `delete message at ${this.at.toFixed(2)}`;
}

class SummaryEnd implements Step {
  constructor(readonly how: "finish" | "empty" | "fail") {}
  check = (m: Readonly<Model>) => m.summaries.length > 0;
  async run(model: Model) {
    const summary = model.summaries.shift()!;
    const before = current();
    const text = `memory ${model.replyCount}-${model.covered.size}`;
    if (this.how === "finish") summary.onFinish(text);
    else if (this.how === "empty") summary.onFinish("");
    else summary.onError?.(new Error("Request failed with status 500"));
    if (this.how === "finish") applyIfMemoryChanged(model, before, summary, text);
    else
      expect(current(), `a summary that ends ${this.how} changes nothing`).toMatchObject({
        memory: before.memory,
        summarizedUntil: before.summarizedUntil,
      });
    await settle();
  }
  toString = () => `summary ${this.how}`;
}

const text = fc.oneof(
  {
    weight: 5,
    arbitrary: fc
      .string({ minLength: 1, maxLength: 30 })
      .filter((t) => t.trim() !== "")
      .map((t) => `q ${t}`),
  },
  // Longer than a small token budget: the newest question must still go.
  { weight: 1, arbitrary: fc.integer({ min: 300, max: 2000 }).map((n) => `long ${"x".repeat(n)}`) },
);

const send = text.map((t) => new Send(t));
const steps = fc.commands(
  [
    send,
    send,
    send,
    fc.constant(new ReplyPiece()),
    fc.constant(new ReplyFinish()),
    fc.constant(new ReplyFinish()),
    fc.constant(new Stop()),
    fc.constant(new ClearContext()),
    fc.constant(new Reset()),
    fc.boolean().map((seeding) => new Activate(seeding)),
    fc.noBias(fc.integer({ min: 0, max: 99 })).map((at) => new DeleteMessage(at / 100)),
    fc.constant(new SummaryEnd("finish")),
    fc.constant(new SummaryEnd("finish")),
    fc.constant(new SummaryEnd("empty")),
    fc.constant(new SummaryEnd("fail")),
  ],
  { maxCommands: 50, size: "max" },
);

const settingsArb = fc.record({
  historyMessageCount: fc.constantFrom(1, 2, 4),
  max_tokens: fc.constantFrom(undefined, 60, 2000),
});

// ---- the rules ----

function checkRules(model: Model) {
  const s = current();
  const length = s.messages.length;
  const start = s.contextStart ?? 0;
  expect(start, "the context start lies within the list").toBeGreaterThanOrEqual(0);
  expect(start, "the context start lies within the list").toBeLessThanOrEqual(length);
  expect(s.summarizedUntil, "the memory's bound lies within the list").toBeGreaterThanOrEqual(0);
  expect(s.summarizedUntil, "the memory's bound lies within the list").toBeLessThanOrEqual(length);

  // The next request's window ends with the user's newest message, whatever came before.
  const probe = newMessage({ role: "user", content: "the next question" });
  expect(
    recentWindow({ ...s, messages: [...s.messages, probe] }, StreamingControllers.running()).at(-1),
    "the next window ends with the newest question",
  ).toBe(probe);
  if (model.lastRequest) {
    const list = model.lastRequest.messages;
    const last = list.at(-1)?.content?.startsWith(RECAP) ? list.at(-2) : list.at(-1);
    expect(last, "the request ends with the question just sent").toMatchObject({
      role: "user",
      content: model.lastRequest.text,
    });
  }

  // The memory covers every message of the context before its bound exactly once, and nothing
  // after its bound or before the context start (a cleared context takes its memory along).
  if (s.memory === "") model.covered.clear();
  const running = useSessionStore.getState().streamingControllers;
  s.messages.forEach((m, i) => {
    const times = model.covered.get(m.id) ?? 0;
    expect(times, `message ${i} is in at most one summary`).toBeLessThanOrEqual(1);
    if (i >= s.summarizedUntil) expect(times, `message ${i}, past the memory's bound, is in no summary`).toBe(0);
    else if (i < start) expect(times, `message ${i}, before the context start, is not in the memory`).toBe(0);
    else if (i >= start && isSendableMessage(m) && !running[m.id])
      expect(times, `message ${i} is in the memory once`).toBe(1);
  });

  // What is stored is what the page holds.
  flushPendingWrites();
  const stored = JSON.parse(localStorage.getItem("chat-store") ?? "null") as {
    state: { sessions: unknown; activeSessionIndex: number };
  } | null;
  expect(stored, "the document parses").not.toBeNull();
  expect(stored!.state.sessions, "the stored sessions are the ones in memory").toEqual(
    JSON.parse(JSON.stringify(useSessionStore.getState().sessions)),
  );
  expect(stored!.state.activeSessionIndex).toBe(useSessionStore.getState().activeSessionIndex);
}

// Runs each step, then checks the rules; the step's name leads the message of a broken rule.
function checked(step: Step): Step {
  return {
    check: (m) => step.check(m),
    run: async (model, real) => {
      await step.run(model, real);
      try {
        checkRules(model);
      } catch (error) {
        throw new Error(`after ${step.toString()}: ${(error as Error).message}`);
      }
      if (!(step instanceof Send)) model.lastRequest = null;
    },
    toString: () => step.toString(),
  };
}

let service: { replies: ChatRequestOptions[]; summaries: ChatRequestOptions[] };

beforeEach(() => {
  vi.spyOn(console, "error").mockImplementation(() => {});
  vi.spyOn(serviceClient.llm, "send").mockImplementation(async (o) => {
    if (o.config?.stream) {
      const controller = new AbortController();
      controller.signal.addEventListener("abort", () => {
        const i = service.replies.indexOf(o);
        if (i >= 0) service.replies.splice(i, 1);
        o.onError?.(new Error("The request was aborted"));
      });
      o.onController?.(controller);
      service.replies.push(o);
    } else {
      expect(o.messages.at(-1)?.content).toBe(SUMMARIZE);
      service.summaries.push(o);
    }
  });
});

describe("the session store under random sequences of what users and the service do", () => {
  it("keeps the context, the memory and the stored document right after every step", async () => {
    const seed = process.env.SESSION_MODEL_SEED ? Number(process.env.SESSION_MODEL_SEED) : undefined;
    await fc.assert(
      fc.asyncProperty(settingsArb, steps, async (settings, commands) => {
        resetSessionStore();
        localStorage.clear();
        service = { replies: [], summaries: [] };
        putSessions([session({}, memoryMode(settings))]);
        const model: Model = { settings, ...service, covered: new Map(), lastRequest: null, replyCount: 0 };
        // The model shares the service's lists, so requests made by the page show in it.
        model.replies = service.replies;
        model.summaries = service.summaries;
        await fc.asyncModelRun(() => ({ model, real: {} }), [...commands].map(checked));
        StreamingControllers.stopAll();
        await settle();
      }),
      { numRuns: Number(process.env.SESSION_MODEL_RUNS ?? 150), seed, verbose: 1 },
    );
  }, 120_000);
});
