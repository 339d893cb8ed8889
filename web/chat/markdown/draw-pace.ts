// Parsed blocks are drawn in turns, so that one frame lays out no more than about one large
// block: a long reply, or a session of many, opens over a few frames instead of in one long task.

/** The boxes one frame may take on (weighed as the parser weighs a tree, see content-limits). */
export const FRAME_WEIGHT = 4_000;

interface Waiting {
  weight: number;
  draw: () => void;
  signal?: AbortSignal;
}

let spent = 0;
let closing = false;
const waiting: Waiting[] = [];

function closeAfterFrame(): void {
  if (closing) return;
  closing = true;
  // After the frame's layout: the next task after the animation frame.
  requestAnimationFrame(() =>
    setTimeout(() => {
      closing = false;
      spent = 0;
      drain();
    }, 0),
  );
}

/** Takes `weight` from this frame when it has room for it (an empty frame has room for anything). */
export function claimFrame(weight: number): boolean {
  if (spent > 0 && spent + weight > FRAME_WEIGHT) return false;
  spent += weight;
  closeAfterFrame();
  return true;
}

function drain(): void {
  while (waiting.length) {
    const next = waiting[0];
    if (next.signal?.aborted) {
      waiting.shift();
      continue;
    }
    if (!claimFrame(next.weight)) return;
    waiting.shift();
    next.draw();
  }
}

/** Runs `draw` in this frame when it has room, else in the first that has; never once `signal` aborts. */
export function paceDraw(weight: number, draw: () => void, signal?: AbortSignal): void {
  waiting.push({ weight, draw, signal });
  drain();
}
