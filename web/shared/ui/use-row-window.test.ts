import { describe, expect, it } from "vitest";
import { rowSpan } from "./use-row-window";

describe("the rows drawn of a long list", () => {
  it.each([
    { name: "an empty list", heights: [], top: 0, span: { start: 0, end: 0, before: 0, after: 0 } },
    { name: "the top", heights: Array(10).fill(100), top: 0, span: { start: 0, end: 3, before: 0, after: 700 } },
    { name: "the middle", heights: Array(10).fill(100), top: 450, span: { start: 4, end: 7, before: 400, after: 300 } },
    {
      name: "past the end of a list that shrank",
      heights: Array(10).fill(100),
      top: 5000,
      span: { start: 7, end: 10, before: 700, after: 0 },
    },
    {
      name: "a list that starts inside the view",
      heights: Array(10).fill(100),
      top: -100,
      span: { start: 0, end: 2, before: 0, after: 800 },
    },
    {
      name: "a list still below the view",
      heights: Array(10).fill(100),
      top: -300,
      span: { start: 0, end: 0, before: 0, after: 1000 },
    },
    {
      name: "rows of unequal height",
      heights: [10, 300, 10, 10, 300, 10],
      top: 305,
      span: { start: 1, end: 5, before: 10, after: 10 },
    },
  ])("the span at $name", ({ heights, top, span }) => {
    // A 200 px view with 50 px drawn beyond it on each side.
    expect(rowSpan(heights, top, 200, 50)).toEqual(span);
  });
});
