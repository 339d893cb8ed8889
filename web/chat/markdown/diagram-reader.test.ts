import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { DiagramReading } from "./content-limits";
import {
  DiagramReader,
  type ReadOutcome,
  type ReaderMessage,
  type ReaderWorker,
  type ReadRequest,
} from "./diagram-reader";

const READING: DiagramReading = { diagramType: "gantt", config: {} };

/** A worker the test drives: it loads, starts, answers, crashes or hangs when told to. */
class FakeWorker implements ReaderWorker {
  onmessage: ((event: MessageEvent<ReaderMessage>) => void) | null = null;
  onerror: ((event: ErrorEvent) => void) | null = null;
  requests: ReadRequest[] = [];
  terminated = false;
  postMessage(request: ReadRequest) {
    this.requests.push(request);
  }
  terminate() {
    this.terminated = true;
  }
  send(message: ReaderMessage) {
    this.onmessage?.(new MessageEvent("message", { data: message }));
  }
  load() {
    this.send({ ready: true });
  }
  start() {
    this.send({ id: this.requests.at(-1)!.id, started: true });
  }
  answer(reading: DiagramReading | null = READING) {
    this.send({ id: this.requests.at(-1)!.id, reading });
  }
  crash() {
    this.onerror?.(new ErrorEvent("error"));
  }
}

const LOAD_MS = 5_000;
const READ_MS = 200;
let workers: FakeWorker[];
const newest = () => workers.at(-1)!;
const makeReader = (
  createWorker = () => {
    const w = new FakeWorker();
    workers.push(w);
    return w;
  },
) => new DiagramReader({ createWorker, readBudgetMs: READ_MS, loadBudgetMs: LOAD_MS });

function watch(promise: Promise<ReadOutcome>) {
  const state: { outcome?: ReadOutcome } = {};
  void promise.then((o) => (state.outcome = o));
  return state;
}
const flush = () => vi.advanceTimersByTimeAsync(0);

beforeEach(() => {
  vi.useFakeTimers();
  workers = [];
});
afterEach(() => vi.useRealTimers());

describe("DiagramReader", () => {
  it("reads one diagram at a time once its worker has loaded, the time counted from the start of each", async () => {
    const reader = makeReader();
    const first = watch(reader.read("gantt\n  T :a, 2024-01-01, 5d", "gantt"));
    const second = watch(reader.read("graph TD; A-->B", "graph"));
    expect(newest().requests).toEqual([]);
    newest().load();
    expect(newest().requests.map((r) => r.kind)).toEqual(["gantt"]);
    // Loading the kind's code takes what it takes; the reading's own time starts after it.
    await vi.advanceTimersByTimeAsync(READ_MS * 3);
    newest().start();
    await vi.advanceTimersByTimeAsync(READ_MS - 1);
    newest().answer();
    await flush();
    expect(first.outcome).toEqual({ read: READING });
    expect(newest().requests.map((r) => r.source)).toEqual(["gantt\n  T :a, 2024-01-01, 5d", "graph TD; A-->B"]);
    newest().start();
    newest().answer(null);
    await flush();
    expect(second.outcome).toEqual({ read: null });
    expect(workers).toHaveLength(1);
    expect(newest().terminated).toBe(false);
  });

  it.each([
    ["runs past its time", (w: FakeWorker) => (w.start(), vi.advanceTimersByTimeAsync(READ_MS)), "time"],
    ["never starts", () => vi.advanceTimersByTimeAsync(LOAD_MS), "time"],
    ["dies", (w: FakeWorker) => (w.start(), w.crash(), flush()), "error"],
  ] as const)("ends a reading that %s with its worker; a fresh one reads the next", async (_name, run, reason) => {
    const reader = makeReader();
    const slow = watch(reader.read("gantt\n  excludes 2024-01-02\n  T :a, 2024-01-01, 1000000d", "gantt"));
    const next = watch(reader.read('pie\n  "a": 1', "pie"));
    const first = newest();
    first.load();
    await run(first);
    expect(slow.outcome).toEqual({ ended: reason });
    expect(first.terminated).toBe(true);
    expect(workers).toHaveLength(2);
    newest().load();
    newest().start();
    newest().answer();
    await flush();
    expect(next.outcome).toEqual({ read: READING });
  });

  it("goes by the count alone where no worker loads", async () => {
    const reader = makeReader();
    const first = watch(reader.read("graph TD; A-->B", "graph"));
    newest().crash();
    await flush();
    // a second worker is tried, and fails to load in time
    expect(workers).toHaveLength(2);
    await vi.advanceTimersByTimeAsync(LOAD_MS);
    expect(first.outcome).toEqual({ unavailable: true });
    expect(await reader.read("graph TD; B-->C", "graph")).toEqual({ unavailable: true });
    expect(workers).toHaveLength(2);

    const without = makeReader(() => {
      throw new ReferenceError("Worker is not defined");
    });
    expect(await without.read("graph TD; A-->B", "graph")).toEqual({ unavailable: true });
  });
});
