import { describe, expect, it } from "vitest";
import { homeSubmitTarget } from "./home-submit";

describe("homeSubmitTarget", () => {
  it.each([
    [false, "", "/auth"],
    [false, "hello", "/auth"],
    [true, "   ", null],
    [true, " two words ", "/chat?q=two%20words"],
  ])("signed in %s, text %j -> %s", (signedIn, text, target) => {
    expect(homeSubmitTarget(signedIn, text)).toBe(target);
  });
});
