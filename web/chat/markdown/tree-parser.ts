// Hands texts to the parser's worker one at a time, each with a time budget for its parse alone
// (the worker says when it starts one, after its own loading and warm-up). A parse past its
// budget ends the worker (a fresh one takes the next text) and the text is shown as plain text,
// so no text, however it is built, can hold the page or the parser for long. Texts asked for
// "when idle" wait until no other text does.
import type { TreeOutcome } from "./markdown-tree";

/** Why a whole text is shown as written: too long to parse, its parse ran out of time or failed, or no parser could load. */
export type PlainReason = "length" | "time" | "error" | "unavailable";
export type ParseOutcome = TreeOutcome | { plain: PlainReason };

export interface ParseRequest {
  id: number;
  text: string;
  /** Parsed as one tree, not as a run of blocks (see parseMarkdownTree). */
  whole?: boolean;
  /** Test builds only: the worker stalls this long before parsing, as a parse that runs long. */
  stallMs?: number;
}
/**
 * The worker's messages: once `ready` when it has loaded, then per request `started` when its
 * parse begins and the reply when it ends.
 */
export type WorkerMessage = { ready: true } | { id: number; started: true } | { id: number; outcome: TreeOutcome };

/** What the parser needs of a worker (the browser's Worker, or a stand-in in tests). */
export interface ParserWorker {
  postMessage(request: ParseRequest): void;
  terminate(): void;
  onmessage: ((event: MessageEvent<WorkerMessage>) => void) | null;
  onerror: ((event: ErrorEvent) => void) | null;
}

export interface TreeParserOptions {
  createWorker: () => ParserWorker;
  /** Time for a fresh worker to load before it counts as failed. */
  loadBudgetMs?: number;
  /** Time a parse may take: a base, and more per 1 000 characters. */
  parseBudgetMs?: number;
  parseBudgetPerKiloCharMs?: number;
  /** Test builds only: see `ParseRequest.stallMs`. */
  stallMs?: () => number;
}

export interface ParseOptions {
  signal?: AbortSignal;
  /** Waits until no other text is waiting (a retry in the background). */
  whenIdle?: boolean;
  whole?: boolean;
}

/** A worker that fails to load this many times in a row is not tried again. */
const LOAD_ATTEMPTS = 2;

interface Job {
  text: string;
  whole: boolean;
  signal?: AbortSignal;
  resolve: (outcome: ParseOutcome) => void;
  reject: (reason: unknown) => void;
}

export class TreeParser {
  private readonly createWorker: () => ParserWorker;
  private readonly loadBudgetMs: number;
  private readonly parseBudgetMs: number;
  private readonly perKiloCharMs: number;
  private worker: ParserWorker | null = null;
  private ready = false;
  private timer: ReturnType<typeof setTimeout> | undefined;
  private readonly stallMs: (() => number) | undefined;
  private current: (Job & { id: number }) | null = null;
  private readonly queue: Job[] = [];
  private readonly idleQueue: Job[] = [];
  private nextId = 1;
  private failedLoads = 0;
  private unavailable = false;

  constructor(options: TreeParserOptions) {
    this.createWorker = options.createWorker;
    this.loadBudgetMs = options.loadBudgetMs ?? 10_000;
    // 50 000 characters of dense Markdown took under a fifth of their budget (4.5 s) in a cold
    // worker on a busy machine; the texts that froze the page took from seconds to minutes.
    this.parseBudgetMs = options.parseBudgetMs ?? 1_500;
    this.perKiloCharMs = options.parseBudgetPerKiloCharMs ?? 60;
    this.stallMs = options.stallMs;
  }

  /** The text's tree, or why it is plain; rejects with the signal's reason when it aborts before the text's turn. */
  parse(text: string, { signal, whenIdle = false, whole = false }: ParseOptions = {}): Promise<ParseOutcome> {
    return new Promise((resolve, reject) => {
      (whenIdle ? this.idleQueue : this.queue).push({ text, whole, signal, resolve, reject });
      this.pump();
    });
  }

  /** Starts a worker ahead of the first text, so its load does not wait for that text. */
  warm(): void {
    if (!this.worker && !this.unavailable) this.start();
  }

  budgetFor(text: string): number {
    return this.parseBudgetMs + Math.ceil((text.length / 1000) * this.perKiloCharMs);
  }

  private pump(): void {
    if (this.current) return;
    if (this.unavailable) {
      for (const job of [...this.queue.splice(0), ...this.idleQueue.splice(0)]) job.resolve({ plain: "unavailable" });
      return;
    }
    for (const queue of [this.queue, this.idleQueue]) {
      while (queue.length && queue[0].signal?.aborted) {
        const dropped = queue.shift()!;
        dropped.reject(dropped.signal!.reason);
      }
    }
    const queue = this.queue.length ? this.queue : this.idleQueue;
    if (!queue.length) return;
    if (!this.worker && !this.start()) return;
    if (!this.ready) return;
    const job = { ...queue.shift()!, id: this.nextId++ };
    this.current = job;
    // Until the worker starts the parse, only a worker that never gets to it is bounded.
    this.timer = setTimeout(() => this.fail("time"), this.loadBudgetMs);
    const stallMs = this.stallMs?.();
    const request: ParseRequest = { id: job.id, text: job.text };
    if (job.whole) request.whole = true;
    if (stallMs) request.stallMs = stallMs;
    this.worker!.postMessage(request);
  }

  private start(): boolean {
    let worker: ParserWorker;
    try {
      worker = this.createWorker();
    } catch {
      this.unavailable = true;
      this.pump();
      return false;
    }
    this.worker = worker;
    this.ready = false;
    worker.onmessage = (event) => this.receive(worker, event.data);
    // A worker that cannot load, or dies, ends the parse it held.
    worker.onerror = () => {
      if (worker === this.worker) this.fail("error");
    };
    this.timer = setTimeout(() => this.fail("error"), this.loadBudgetMs);
    return true;
  }

  private receive(worker: ParserWorker, message: WorkerMessage): void {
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
      this.timer = setTimeout(() => this.fail("time"), this.budgetFor(job.text));
      return;
    }
    this.current = null;
    job.resolve(message.outcome);
    this.pump();
  }

  /** Ends the worker; the parse it held (if any) is answered with `reason`. */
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
    job?.resolve({ plain: reason });
    this.pump();
  }
}
