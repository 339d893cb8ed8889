import { act, renderHook } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import * as screen from "./screen";
import { screenFlags, useScreenFlags } from "./screen";

describe("screenFlags", () => {
  it.each([
    [599, true, false],
    [600, false, false],
    [601, false, true],
    [undefined, false, false],
  ])("width %s", (width, mobile, desktop) => expect(screenFlags(width)).toEqual({ mobile, desktop }));
});

describe("the screen flags follow the window", () => {
  const loadWidth = window.innerWidth;
  const resizeTo = (width: number) =>
    act(() => {
      Object.defineProperty(window, "innerWidth", { configurable: true, value: width });
      window.dispatchEvent(new Event("resize"));
    });
  afterEach(() => resizeTo(loadWidth));

  it("as the window narrows and widens, for readers and for components", () => {
    const { result } = renderHook(() => useScreenFlags());
    resizeTo(500);
    expect([screen.isMobileScreen, screen.isDesktopScreen]).toEqual([true, false]);
    expect(result.current).toEqual({ mobile: true, desktop: false });
    resizeTo(600);
    expect(result.current).toEqual({ mobile: false, desktop: false });
    resizeTo(1280);
    expect([screen.isMobileScreen, screen.isDesktopScreen]).toEqual([false, true]);
    expect(result.current).toEqual({ mobile: false, desktop: true });
  });

  it("re-renders a component only when a flag changes", () => {
    let renders = 0;
    renderHook(() => {
      renders++;
      return useScreenFlags();
    });
    resizeTo(1300);
    resizeTo(1400);
    const before = renders;
    resizeTo(1500);
    expect(renders).toBe(before);
    resizeTo(400);
    expect(renders).toBe(before + 1);
  });
});
