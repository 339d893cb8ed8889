import { describe, expect, it } from "vitest";
import { OVERSCAN, rowWindow } from "./row-window";

describe("the rows drawn of a long list", () => {
  // count, row height, top of the view in the list, view height, expected start and end
  it.each<[string, number, number, number, number, [number, number]]>([
    ["the list's top on screen", 10_000, 100, 0, 800, [0, 8 + OVERSCAN]],
    ["the list still below the view's top", 10_000, 100, -300, 800, [0, 5 + OVERSCAN]],
    ["scrolled into the middle", 10_000, 100, 505_050, 800, [5050 - OVERSCAN, 5059 + OVERSCAN]],
    ["scrolled to the end", 10_000, 100, 999_200, 800, [9992 - OVERSCAN, 10_000]],
    ["a view past the end (the list just got shorter)", 300, 100, 999_200, 800, [300, 300]],
    ["an empty list", 0, 100, 0, 800, [0, 0]],
  ])("%s", (_case, count, row, top, height, [start, end]) => {
    expect(rowWindow(count, row, top, height)).toEqual({ start, end });
  });
});
