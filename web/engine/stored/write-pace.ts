// When a stored document is written. Every change is written at once, except the changes made
// inside `coalesceWrites` (a streaming reply's intermediate states, the prompt editor's keys):
// those wait, and one write then takes the latest state of the document.
//
// A waiting change is written at the first of these:
// - any other change of the same document (it writes the whole latest state, the waiting part too);
// - the page being hidden or left (`visibilitychange` to hidden, `pagehide`), or a reload that
//   the page itself starts (`flushPendingWrites`);
// - its turn: at least COALESCE_MIN_MS after the document's last write, and at least
//   COST_FACTOR times as long as that write took (so writing costs at most a twentieth of the
//   page's time however large the document), once the user has not pressed a key, clicked,
//   touched or scrolled for INPUT_QUIET_MS, in an idle moment of the page;
// - at the latest MAX_WAIT_MS after it began to wait, typing or not, whatever the write costs:
//   what the screen shows is in storage within about three seconds.
// A crash (the page killed, power lost) can thus lose what a running reply received in the last
// few seconds before it. A finished, stopped or failed reply is written at once.

import { whenPageRestarts } from "../../shared/utils/restart-page";

export const COALESCE_MIN_MS = 2000;
export const COST_FACTOR = 20;
export const INPUT_QUIET_MS = 1000;
// Below three seconds by what a late timer and the write itself may take.
export const MAX_WAIT_MS = 2500;
const IDLE_TIMEOUT_MS = 500;

let coalescing = 0;

/** Runs the change; the document writes it causes may wait for the next write. */
export function coalesceWrites<T>(change: () => T): T {
  coalescing++;
  try {
    return change();
  } finally {
    coalescing--;
  }
}

/** True inside `coalesceWrites`. */
export function writesMayWait(): boolean {
  return coalescing > 0;
}

let lastInput = Number.NEGATIVE_INFINITY;

export interface WritePacer {
  /** A change may wait: schedules the write of the latest state, unless one is already due. */
  later(): void;
  /** The document was just written (or has nothing to write): nothing is waiting any more. */
  wrote(durationMs?: number): void;
  readonly waiting: boolean;
}

const pacers = new Set<{ waiting: boolean; flush: () => void }>();

/** Writes every document whose latest change is waiting, now. */
export function flushPendingWrites(): void {
  for (const pacer of [...pacers]) if (pacer.waiting) pacer.flush();
}

whenPageRestarts(flushPendingWrites);

const leaving: Array<() => void> = [];

/**
 * Runs the task when the page is left, before what waits is written. The browser may have cut the
 * page's connections already, and their failures are handled as soon as the first listener of
 * `pagehide` returns: a task that must come before them (stopping the page's replies) goes here.
 */
export function whenPageLeaves(task: () => void): void {
  leaving.push(task);
}

/** The pace of one document; `flush` writes its latest state. */
export function writePacer(flush: () => void): WritePacer {
  let lastWriteAt = Number.NEGATIVE_INFINITY;
  let lastCost = 0;
  let waitingSince = 0;
  let timer: ReturnType<typeof setTimeout> | null = null;
  let idle: number | null = null;
  const entry = { waiting: false, flush: () => flush() };
  pacers.add(entry);

  const cancel = () => {
    if (timer !== null) clearTimeout(timer);
    if (idle !== null && typeof cancelIdleCallback === "function") cancelIdleCallback(idle);
    timer = null;
    idle = null;
  };

  const due = () => {
    timer = null;
    const now = performance.now();
    const deadline = waitingSince + MAX_WAIT_MS;
    const quietAt = lastInput + INPUT_QUIET_MS;
    const turnAt = lastWriteAt + Math.max(COALESCE_MIN_MS, COST_FACTOR * lastCost);
    const wait = Math.min(Math.max(quietAt, turnAt), deadline) - now;
    if (wait > 0) {
      timer = setTimeout(due, wait);
      return;
    }
    // Never inside the change that asked: the write gets a task of its own.
    const run = () => {
      idle = null;
      timer = null;
      // Input may have come in meanwhile: look again, unless the wait is over.
      if (performance.now() - lastInput < INPUT_QUIET_MS && performance.now() < deadline) due();
      else flush();
    };
    const left = deadline - now;
    if (typeof requestIdleCallback === "function" && left > 0)
      idle = requestIdleCallback(run, { timeout: Math.min(IDLE_TIMEOUT_MS, left) });
    else timer = setTimeout(run, 0);
  };

  return {
    later() {
      if (!entry.waiting) waitingSince = performance.now();
      entry.waiting = true;
      if (timer === null && idle === null) due();
    },
    wrote(durationMs) {
      entry.waiting = false;
      cancel();
      if (durationMs !== undefined) {
        lastWriteAt = performance.now();
        lastCost = durationMs;
      }
    },
    get waiting() {
      return entry.waiting;
    },
  };
}

if (typeof window !== "undefined" && typeof document !== "undefined") {
  const noteInput = () => {
    lastInput = performance.now();
  };
  for (const type of ["keydown", "pointerdown", "wheel", "touchstart"]) {
    window.addEventListener(type, noteInput, { capture: true, passive: true });
  }
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden") flushPendingWrites();
  });
  window.addEventListener("pagehide", () => {
    for (const task of leaving) task();
    flushPendingWrites();
  });
}
