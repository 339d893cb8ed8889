// Reads a diagram in a worker before the page lays it out. What mermaid does with a source
// before it needs a DOM (the reading of its grammar, and its own work on what it read: a gantt
// chart's dates, a packet's rows, a block diagram's spaces) runs there, where a reading that
// takes too long is ended with its worker. The layout itself needs the page's DOM, so it cannot
// run anywhere it could be ended: it is bounded by counting what is drawn (content-limits).
import type { DiagramReading } from "./content-limits";

export type ReadOutcome =
  /** Mermaid read it in time: its kind and its own settings. */
  | { read: DiagramReading }
  /** Mermaid could not read it there (the source's own error, or a kind that reads only with a DOM). */
  | { read: null }
  /** The reading ran past its time, or its worker died: it was ended. */
  | { ended: "time" | "error" }
  /** No worker can be had: the count alone decides. */
  | { unavailable: true };

export interface ReadRequest {
  id: number;
  source: string;
  /** The diagram's first word: the worker loads that kind's code before the time starts. */
  kind: string;
  /** Test builds only: the worker stalls this long in the reading, as a reading that runs long. */
  stallMs?: number;
}
/** The worker's messages: once `ready` when it has loaded, then per request `started` and the reading. */
export type ReaderMessage =
  { ready: true } | { id: number; started: true } | { id: number; reading: DiagramReading | null };

export interface ReaderWorker {
  postMessage(request: ReadRequest): void;
  terminate(): void;
  onmessage: ((event: MessageEvent<ReaderMessage>) => void) | null;
  onerror: ((event: ErrorEvent) => void) | null;
}

export interface DiagramReaderOptions {
  createWorker: () => ReaderWorker;
  /** Time a reading may take, once its worker has loaded and started it. */
  readBudgetMs: number;
  /** Time for a fresh worker to load before it counts as failed. */
  loadBudgetMs?: number;
  /** Test builds only: see `ReadRequest.stallMs`. */
  stallMs?: () => number;
}

/** A worker that fails to load this many times in a row is not tried again. */
const LOAD_ATTEMPTS = 2;

interface Job {
  source: string;
  kind: string;
  resolve: (outcome: ReadOutcome) => void;
}

export class DiagramReader {
  private readonly options: DiagramReaderOptions;
  private worker: ReaderWorker | null = null;
  private ready = false;
  private timer: ReturnType<typeof setTimeout> | undefined;
  private current: (Job & { id: number }) | null = null;
  private readonly queue: Job[] = [];
  private nextId = 1;
  private failedLoads = 0;
  private unavailable = false;

  constructor(options: DiagramReaderOptions) {
    this.options = options;
  }

  read(source: string, kind: string): Promise<ReadOutcome> {
    return new Promise((resolve) => {
      this.queue.push({ source, kind, resolve });
      this.pump();
    });
  }

  private pump(): void {
    if (this.current) return;
    if (this.unavailable) {
      for (const job of this.queue.splice(0)) job.resolve({ unavailable: true });
      return;
    }
    if (!this.queue.length) return;
    if (!this.worker && !this.start()) return;
    if (!this.ready) return;
    const job = { ...this.queue.shift()!, id: this.nextId++ };
    this.current = job;
    // Until the worker starts the reading (its kind's code loaded), only a worker that never does is bounded.
    this.timer = setTimeout(() => this.fail("time"), this.options.loadBudgetMs ?? 10_000);
    const stallMs = this.options.stallMs?.();
    this.worker!.postMessage({ id: job.id, source: job.source, kind: job.kind, ...(stallMs ? { stallMs } : {}) });
  }

  private start(): boolean {
    let worker: ReaderWorker;
    try {
      worker = this.options.createWorker();
    } catch {
      this.unavailable = true;
      this.pump();
      return false;
    }
    this.worker = worker;
    this.ready = false;
    worker.onmessage = (event) => this.receive(worker, event.data);
    // A worker that cannot load, or dies, ends the reading it held.
    worker.onerror = () => {
      if (worker === this.worker) this.fail("error");
    };
    this.timer = setTimeout(() => this.fail("error"), this.options.loadBudgetMs ?? 10_000);
    return true;
  }

  private receive(worker: ReaderWorker, message: ReaderMessage): void {
    if (worker !== this.worker) return;
    if ("ready" in message) {
      clearTimeout(this.timer);
      this.ready = true;
      this.failedLoads = 0;
      this.pump();
      return;
    }
    const job = this.current;
    if (!job || job.id !== message.id) return;
    clearTimeout(this.timer);
    if ("started" in message) {
      this.timer = setTimeout(() => this.fail("time"), this.options.readBudgetMs);
      return;
    }
    this.current = null;
    job.resolve({ read: message.reading });
    this.pump();
  }

  /** Ends the worker; the reading it held (if any) ends with `reason`. */
  private fail(reason: "time" | "error"): void {
    clearTimeout(this.timer);
    const worker = this.worker;
    this.worker = null;
    if (worker) {
      worker.onmessage = null;
      worker.onerror = null;
      worker.terminate();
    }
    if (!this.ready && ++this.failedLoads >= LOAD_ATTEMPTS) this.unavailable = true;
    this.ready = false;
    const job = this.current;
    this.current = null;
    job?.resolve({ ended: reason });
    this.pump();
  }
}
