import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { TreeOutcome } from "./markdown-tree";
import { TreeParser, type ParseOutcome, type ParseRequest, type ParserWorker, type WorkerMessage } from "./tree-parser";

const TREE: TreeOutcome = {
  parts: [{ text: "first", outcome: { tree: { type: "root", children: [] }, weight: 0 } }],
  definitions: false,
};
const PLAIN: TreeOutcome = { parts: [{ text: "second", outcome: { plain: "size" } }], definitions: false };

/** A worker the test drives: it loads, answers, crashes or hangs when told to. */
class FakeWorker implements ParserWorker {
  onmessage: ((event: MessageEvent<WorkerMessage>) => void) | null = null;
  onerror: ((event: ErrorEvent) => void) | null = null;
  requests: ParseRequest[] = [];
  terminated = false;
  postMessage(request: ParseRequest) {
    this.requests.push(request);
  }
  terminate() {
    this.terminated = true;
  }
  send(message: WorkerMessage) {
    this.onmessage?.(new MessageEvent("message", { data: message }));
  }
  load() {
    this.send({ ready: true });
  }
  start() {
    this.send({ id: this.requests.at(-1)!.id, started: true });
  }
  answer(outcome: TreeOutcome = TREE) {
    this.send({ id: this.requests.at(-1)!.id, outcome });
  }
  crash() {
    this.onerror?.(new ErrorEvent("error"));
  }
}

let workers: FakeWorker[];
const newest = () => workers.at(-1)!;
const makeParser = (
  createWorker = () => {
    const w = new FakeWorker();
    workers.push(w);
    return w;
  },
) => new TreeParser({ createWorker, loadBudgetMs: 5_000, parseBudgetMs: 1_000, parseBudgetPerKiloCharMs: 50 });

/** Settles `promise` into a readable state without awaiting it. */
function watch(promise: Promise<ParseOutcome>) {
  const state: { outcome?: ParseOutcome; error?: unknown } = {};
  promise.then(
    (o) => (state.outcome = o),
    (e: unknown) => (state.error = e),
  );
  return state;
}
const flush = () => vi.advanceTimersByTimeAsync(0);

beforeEach(() => {
  vi.useFakeTimers();
  workers = [];
});
afterEach(() => vi.useRealTimers());

describe("TreeParser", () => {
  it("sends nothing before the worker has loaded, then one text at a time in order", async () => {
    const parser = makeParser();
    const first = watch(parser.parse("first"));
    const second = watch(parser.parse("second"));
    expect(workers).toHaveLength(1);
    expect(newest().requests).toEqual([]);
    newest().load();
    expect(newest().requests.map((r) => r.text)).toEqual(["first"]);
    newest().answer();
    await flush();
    expect(first.outcome).toEqual(TREE);
    expect(newest().requests.map((r) => r.text)).toEqual(["first", "second"]);
    newest().answer(PLAIN);
    await flush();
    expect(second.outcome).toEqual(PLAIN);
    expect(workers).toHaveLength(1);
  });

  it("gives a text that outruns its budget as plain, ends that worker, and parses the next in a fresh one", async () => {
    const parser = makeParser();
    const slow = watch(parser.parse("*_".repeat(6000)));
    const next = watch(parser.parse("after"));
    newest().load();
    newest().start();
    const budget = parser.budgetFor("*_".repeat(6000));
    await vi.advanceTimersByTimeAsync(budget - 1);
    expect(slow.outcome).toBeUndefined();
    await vi.advanceTimersByTimeAsync(1);
    expect(slow.outcome).toEqual({ plain: "time" });
    expect(workers[0].terminated).toBe(true);
    // the worker's late answer is not taken for the next text
    workers[0].answer();
    expect(workers).toHaveLength(2);
    newest().load();
    expect(newest().requests.map((r) => r.text)).toEqual(["after"]);
    newest().answer();
    await flush();
    expect(next.outcome).toEqual(TREE);
  });

  it("times the parse alone: the budget runs from when the worker starts the text", async () => {
    const parser = makeParser();
    const text = watch(parser.parse("text"));
    newest().load();
    // the worker is still busy with its warm-up
    await vi.advanceTimersByTimeAsync(4_000);
    expect(text.outcome).toBeUndefined();
    newest().start();
    await vi.advanceTimersByTimeAsync(parser.budgetFor("text") - 1);
    expect(text.outcome).toBeUndefined();
    newest().answer();
    await flush();
    expect(text.outcome).toEqual(TREE);
  });

  it("gives up on a worker that never starts the text after the load budget", async () => {
    const parser = makeParser();
    const text = watch(parser.parse("text"));
    newest().load();
    await vi.advanceTimersByTimeAsync(5_000);
    expect(text.outcome).toEqual({ plain: "time" });
    expect(workers[0].terminated).toBe(true);
  });

  it("parses a text asked for when idle after every other waiting text", async () => {
    const parser = makeParser();
    const texts = ["first", "in the background", "second"];
    const [first, idle, second] = texts.map((t) => watch(parser.parse(t, { whenIdle: t === "in the background" })));
    newest().load();
    for (let i = 0; i < 3; i++) {
      newest().answer();
      await flush();
    }
    expect(newest().requests.map((r) => r.text)).toEqual(["first", "second", "in the background"]);
    expect([first, idle, second].map((s) => s.outcome)).toEqual([TREE, TREE, TREE]);
  });

  it.each([
    ["a short text", 10, 1_001],
    ["a 24 000-character text", 24_000, 2_200],
    ["a text as long as is parsed", 50_000, 3_500],
  ])("gives %s a budget that grows with its length", (_name, length, budget) => {
    expect(makeParser().budgetFor("x".repeat(length))).toBe(budget);
  });

  it("gives the text a worker died on as plain and goes on in a fresh worker", async () => {
    const parser = makeParser();
    const fatal = watch(parser.parse("fatal"));
    const next = watch(parser.parse("next"));
    newest().load();
    newest().crash();
    await flush();
    expect(fatal.outcome).toEqual({ plain: "error" });
    expect(workers[0].terminated).toBe(true);
    newest().load();
    newest().answer();
    await flush();
    expect(next.outcome).toEqual(TREE);
  });

  it("tries a worker that fails to load once more, then answers every text as plain without a worker", async () => {
    const parser = makeParser();
    const first = watch(parser.parse("first"));
    newest().crash();
    expect(workers).toHaveLength(2);
    // the second one never loads: its load budget runs out
    await vi.advanceTimersByTimeAsync(5_000);
    expect(first.outcome).toEqual({ plain: "unavailable" });
    const later = watch(parser.parse("later"));
    await flush();
    expect(later.outcome).toEqual({ plain: "unavailable" });
    expect(workers).toHaveLength(2);
  });

  it("keeps parsing after one failed load", async () => {
    const parser = makeParser();
    const text = watch(parser.parse("text"));
    newest().crash();
    newest().load();
    newest().answer();
    await flush();
    expect(text.outcome).toEqual(TREE);
  });

  it("answers plain when the page cannot make workers at all", async () => {
    const parser = makeParser(() => {
      throw new ReferenceError("Worker is not defined");
    });
    const text = watch(parser.parse("text"));
    await flush();
    expect(text.outcome).toEqual({ plain: "unavailable" });
  });

  it("drops a text whose signal aborts while it waits, rejecting with the signal's reason", async () => {
    const parser = makeParser();
    const first = watch(parser.parse("first"));
    const abort = new AbortController();
    const dropped = watch(parser.parse("stale", { signal: abort.signal }));
    const last = watch(parser.parse("latest"));
    newest().load();
    abort.abort();
    newest().answer();
    await flush();
    expect(first.outcome).toEqual(TREE);
    expect(dropped.error).toBe(abort.signal.reason);
    expect(newest().requests.map((r) => r.text)).toEqual(["first", "latest"]);
    newest().answer();
    await flush();
    expect(last.outcome).toEqual(TREE);
  });

  it("starts its worker ahead of the first text when warmed", () => {
    const parser = makeParser();
    parser.warm();
    expect(workers).toHaveLength(1);
    newest().load();
    void parser.parse("text");
    expect(newest().requests.map((r) => r.text)).toEqual(["text"]);
  });
});
