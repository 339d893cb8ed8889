import { describe, expect, it } from "vitest";
import { placeInWindow } from "./popover-place";

const WINDOW = { width: 600, height: 400 };
const anchorAt = (top: number, left: number) => ({ top, left, bottom: top + 30, right: left + 30 });

describe("placeInWindow", () => {
  it.each([
    ["below the anchor when it fits there", anchorAt(20, 300), { width: 200, height: 300 }, { top: 60, left: 130 }],
    ["above the anchor when only that fits", anchorAt(340, 300), { width: 200, height: 300 }, { top: 30, left: 130 }],
    [
      "as low as the window allows when neither fits",
      anchorAt(150, 300),
      { width: 200, height: 300 },
      { top: 92, left: 130 },
    ],
    [
      "at the top margin when taller than the window",
      anchorAt(150, 300),
      { width: 200, height: 450 },
      { top: 8, left: 130 },
    ],
    [
      "moved right when right-aligning would leave the window",
      anchorAt(20, 10),
      { width: 200, height: 100 },
      { top: 60, left: 8 },
    ],
    [
      "moved left when the anchor stands past the right edge",
      anchorAt(20, 590),
      { width: 200, height: 100 },
      { top: 60, left: 392 },
    ],
  ])("%s", (_name, anchor, size, expected) => {
    expect(placeInWindow(anchor, size, WINDOW)).toEqual(expected);
  });
});
