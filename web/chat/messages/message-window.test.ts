import { describe, expect, it } from "vitest";
import { followEnd, latestWindow, pageDown, pageUp, type MessageWindow } from "./message-window";

function steps(from: MessageWindow, step: (w: MessageWindow) => MessageWindow, n: number): MessageWindow[] {
  const out: MessageWindow[] = [];
  let w = from;
  for (let i = 0; i < n; i++) out.push((w = step(w)));
  return out;
}

describe("message window", () => {
  it("pages down from the start and keeps at most 60 rows", () => {
    expect(steps({ start: 0, end: 15 }, (w) => pageDown(w, 1000), 5)).toEqual([
      { start: 0, end: 30 },
      { start: 0, end: 45 },
      { start: 0, end: 60 },
      { start: 15, end: 75 },
      { start: 30, end: 90 },
    ]);
  });

  it("pages up and stops at the top", () => {
    expect(steps({ start: 30, end: 90 }, pageUp, 3)).toEqual([
      { start: 15, end: 75 },
      { start: 0, end: 60 },
      { start: 0, end: 60 },
    ]);
  });

  it.each([
    [0, { start: 0, end: 15 }],
    [10, { start: 0, end: 15 }],
    [15, { start: 0, end: 15 }],
    [200, { start: 185, end: 200 }],
  ])("opens a conversation of %i messages on its newest page %j", (count, expected) => {
    expect(latestWindow(count)).toEqual(expected);
  });

  it("pages up from the newest page to the first message, fewer than a page at the last step", () => {
    const up = steps(latestWindow(62), pageUp, 5);
    expect(up).toEqual([
      { start: 32, end: 62 },
      { start: 17, end: 62 },
      { start: 2, end: 62 },
      { start: 0, end: 60 },
      { start: 0, end: 60 },
    ]);
  });

  it("keeps the end when paging up a short window", () => {
    expect(pageUp({ start: 15, end: 45 })).toEqual({ start: 0, end: 45 });
  });

  it("does not page down past the end of the list", () => {
    expect(pageDown({ start: 0, end: 30 }, 20)).toEqual({ start: 0, end: 30 });
    // a list exactly as long as the window may still step once
    expect(pageDown({ start: 0, end: 15 }, 15)).toEqual({ start: 0, end: 30 });
  });

  it.each([
    [{ start: 0, end: 15 }, 16, { start: 0, end: 30 }],
    [{ start: 0, end: 15 }, 15, { start: 0, end: 15 }],
    [{ start: 0, end: 60 }, 61, { start: 15, end: 75 }],
    [{ start: 0, end: 15 }, 2001, { start: 1950, end: 2010 }],
  ])("follows the end from %j with %i messages to %j", (from, count, expected) => {
    const w = followEnd(from, count);
    expect(w).toEqual(expected);
    expect(w.end - w.start).toBeLessThanOrEqual(60);
  });
});
