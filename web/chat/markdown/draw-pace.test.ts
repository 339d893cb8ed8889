import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

let pace: typeof import("./draw-pace");

beforeEach(async () => {
  vi.useFakeTimers();
  vi.resetModules();
  pace = await import("./draw-pace");
});
afterEach(() => vi.useRealTimers());

/** To the task after the next animation frame, when a frame's layout is done. */
const nextFrame = () => vi.advanceTimersByTimeAsync(20);

describe("paceDraw", () => {
  it("draws what fits in this frame at once and the rest after the next frames, in order", async () => {
    const drawn: string[] = [];
    const half = pace.FRAME_WEIGHT / 2;
    for (const name of ["a", "b", "c", "d", "e"]) pace.paceDraw(half, () => drawn.push(name));
    pace.paceDraw(1, () => drawn.push("small"));
    expect(drawn).toEqual(["a", "b"]);
    await nextFrame();
    expect(drawn).toEqual(["a", "b", "c", "d"]);
    await nextFrame();
    expect(drawn).toEqual(["a", "b", "c", "d", "e", "small"]);
  });

  it("gives a frame that has drawn nothing to a message of any weight", async () => {
    const drawn: string[] = [];
    pace.paceDraw(1, () => drawn.push("small"));
    pace.paceDraw(pace.FRAME_WEIGHT, () => drawn.push("large"));
    expect(drawn).toEqual(["small"]);
    await nextFrame();
    expect(drawn).toEqual(["small", "large"]);
  });

  it("never draws a view that went away while it waited", async () => {
    const drawn: string[] = [];
    const gone = new AbortController();
    pace.paceDraw(pace.FRAME_WEIGHT, () => drawn.push("first"));
    pace.paceDraw(pace.FRAME_WEIGHT, () => drawn.push("gone"), gone.signal);
    pace.paceDraw(pace.FRAME_WEIGHT, () => drawn.push("kept"));
    gone.abort();
    await nextFrame();
    expect(drawn).toEqual(["first", "kept"]);
  });

  it("lets a first render claim room only where the frame has it", async () => {
    expect(pace.claimFrame(pace.FRAME_WEIGHT)).toBe(true);
    expect(pace.claimFrame(1)).toBe(false);
    await nextFrame();
    expect(pace.claimFrame(1)).toBe(true);
  });
});
