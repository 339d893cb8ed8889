import { describe, expect, it } from "vitest";
import { screenFlags } from "./screen";

describe("screenFlags", () => {
  it.each([
    [599, true, false],
    [600, false, false],
    [601, false, true],
    [undefined, false, false],
  ])("width %s", (width, mobile, desktop) => expect(screenFlags(width)).toEqual({ mobile, desktop }));
});
