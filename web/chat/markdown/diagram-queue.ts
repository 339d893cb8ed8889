// Diagrams are drawn one at a time, each in an idle moment of its own: mermaid lays a diagram out
// in one long task, and a session of many diagrams drawn at once held the page for all of them.
// A diagram the user asked for goes first and does not wait for the page to be idle.

interface Job {
  draw: () => Promise<void>;
  signal: AbortSignal;
  asked: boolean;
}

const waiting: Job[] = [];
let busy = false;

// An idle moment: the browser's idle callback, or a pause after the current work where there is none.
const IDLE_FALLBACK_MS = 50;
function whenIdle(run: () => void): void {
  if (typeof requestIdleCallback === "function") requestIdleCallback(() => run());
  else setTimeout(run, IDLE_FALLBACK_MS);
}

/** Resolves in the next idle moment: a diagram's drawing yields between its steps. */
export function idleMoment(): Promise<void> {
  return new Promise((resolve) => whenIdle(resolve));
}

function next(): Job | undefined {
  while (waiting.length && waiting[0].signal.aborted) waiting.shift();
  return waiting.shift();
}

function pump(): void {
  if (busy) return;
  while (waiting.length && waiting[0].signal.aborted) waiting.shift();
  if (!waiting.length) return;
  busy = true;
  const start = () => {
    const job = next();
    if (!job) {
      busy = false;
      return;
    }
    job
      .draw()
      .catch((error: unknown) => console.error("[Mermaid]", error))
      .finally(() => {
        busy = false;
        pump();
      });
  };
  if (waiting[0].asked) setTimeout(start, 0);
  else whenIdle(start);
}

/** Draws `draw` after the diagrams before it, in an idle moment (at once when `asked`); never once `signal` aborts. */
export function queueDiagram(draw: () => Promise<void>, signal: AbortSignal, asked = false): void {
  const job = { draw, signal, asked };
  if (asked) waiting.unshift(job);
  else waiting.push(job);
  pump();
}
