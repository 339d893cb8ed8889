import { describe, expect, it } from "vitest";
import { draggedWidth, shouldNarrowSidebar, sidebarCssWidth, toggledWidth } from "./sidebar-width";

describe("sidebar width", () => {
  it.each([
    [229, 100],
    [230, 230],
    [600, 500],
    [-50, 100],
  ])("a drag to %i px stores %i", (target, stored) => {
    expect(draggedWidth(300, 1000, 1000 + (target - 300))).toBe(stored);
    // right to left the sidebar stands on the right: the same widths come from the mirrored move
    expect(draggedWidth(300, 1000, 1000 - (target - 300), true)).toBe(stored);
  });

  it("a short press toggles between 300 and 100", () => {
    expect(toggledWidth(300)).toBe(100);
    expect(toggledWidth(100)).toBe(300);
    expect(toggledWidth(229)).toBe(300);
    expect(toggledWidth(230)).toBe(100);
  });

  it.each([
    [false, 150, true, "100px"],
    [true, 150, false, "100vw"],
    [false, 800, false, "500px"],
    [false, undefined, false, "300px"],
    [false, 0, true, "100px"],
  ])("mobile %s, stored %s: narrow %s, css %s", (mobile, stored, narrow, css) => {
    expect(shouldNarrowSidebar(mobile, stored)).toBe(narrow);
    expect(sidebarCssWidth(mobile, stored)).toBe(css);
  });
});
