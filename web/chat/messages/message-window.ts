/** The slice of a session's messages that is drawn: positions start .. end - 1. */
export interface MessageWindow {
  start: number;
  end: number;
}

export const PAGE_STEP = 15;
const SPAN_LIMIT = 45;
/** The most rows ever drawn at once. */
export const MAX_SPAN = SPAN_LIMIT + PAGE_STEP;

/** The window a conversation opens with: its newest page of messages. */
export function latestWindow(count: number): MessageWindow {
  const start = Math.max(0, count - PAGE_STEP);
  return { start, end: start + PAGE_STEP };
}

/**
 * One page towards older messages (less when fewer are left above); the far end follows when
 * the span would pass the limit.
 */
export function pageUp(w: MessageWindow): MessageWindow {
  const step = Math.min(PAGE_STEP, w.start);
  if (step === 0) return w;
  return { start: w.start - step, end: w.end - w.start > SPAN_LIMIT ? w.end - step : w.end };
}

/** One page towards newer messages, unless the window already reaches past the end. */
export function pageDown(w: MessageWindow, count: number): MessageWindow {
  if (w.end > count) return w;
  return { start: w.end - w.start > SPAN_LIMIT ? w.start + PAGE_STEP : w.start, end: w.end + PAGE_STEP };
}

/** Page down until the last message is inside the window (when the view follows the end). */
export function followEnd(w: MessageWindow, count: number): MessageWindow {
  let next = w;
  while (count - 1 >= next.end) {
    const stepped = pageDown(next, count);
    if (stepped === next) break;
    next = stepped;
  }
  return next;
}
