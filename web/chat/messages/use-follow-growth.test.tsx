import { renderHook } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { useFollowGrowth } from "./use-follow-growth";

// A scroller with a settable layout, and a resize observer whose callback the test runs when the
// browser would: after layout, and after the frame's scroll events.
function fakeScroller(height: number, client: number) {
  const el = document.createElement("div");
  el.appendChild(document.createElement("div"));
  const box = { scrollTop: height - client, scrollHeight: height, clientHeight: client };
  Object.defineProperty(el, "scrollHeight", { get: () => box.scrollHeight });
  Object.defineProperty(el, "clientHeight", { get: () => box.clientHeight });
  Object.defineProperty(el, "scrollTop", {
    get: () => box.scrollTop,
    set: (v: number) => {
      box.scrollTop = Math.max(0, Math.min(v, box.scrollHeight - box.clientHeight));
    },
  });
  return { el, box };
}

let resized: () => void = () => {};
class ResizeObserverProbe {
  constructor(callback: () => void) {
    resized = callback;
  }
  observe() {}
  disconnect() {}
}

describe("following a list that grows after it was drawn", () => {
  afterEach(() => vi.unstubAllGlobals());

  const cases = [
    { what: "a growth seen by its resize callback alone", scrollEventBetween: false },
    { what: "a scroll event between the growth and its resize callback", scrollEventBetween: true },
  ];
  it.each(cases)("keeps the end in view after $what", ({ scrollEventBetween }) => {
    vi.stubGlobal("ResizeObserver", ResizeObserverProbe);
    const { el, box } = fakeScroller(1000, 400);
    renderHook(() => useFollowGrowth({ current: el }, true));

    box.scrollHeight = 1300; // a diagram drawn at the end
    if (scrollEventBetween) el.dispatchEvent(new Event("scroll"));
    resized();
    expect(box.scrollTop).toBe(900);
  });

  it("tells the height its resize callback last saw, which a scroll event told after a growth measures against", () => {
    vi.stubGlobal("ResizeObserver", ResizeObserverProbe);
    const { el, box } = fakeScroller(1000, 400);
    const { result } = renderHook(() => useFollowGrowth({ current: el }, true));
    expect(result.current()).toBe(1000);

    box.scrollHeight = 1080; // the reply's bubble, drawn before the event of the last scroll to the end
    expect(box.scrollTop + box.clientHeight).toBeGreaterThanOrEqual(result.current());
    resized();
    expect(result.current()).toBe(1080);
  });

  it("leaves a view the user scrolled up where it is", () => {
    vi.stubGlobal("ResizeObserver", ResizeObserverProbe);
    const { el, box } = fakeScroller(1000, 400);
    renderHook(() => useFollowGrowth({ current: el }, true));

    box.scrollTop = 200;
    el.dispatchEvent(new Event("scroll"));
    box.scrollHeight = 1300;
    resized();
    expect(box.scrollTop).toBe(200);
  });
});
