import { describe, expect, it } from "vitest";
import { errorBlock } from "./pretty-json";
import { errorEnding, withErrorBlock } from "./reply-states";

describe("errorEnding", () => {
  const long = "a long reply. ".repeat(10_000);
  it.each([
    ["a stopped reply", withErrorBlock(long, "The request was aborted"), errorBlock("The request was aborted")],
    [
      "a failure with the way on after it",
      `${withErrorBlock(long, "AI Service error (401): Unauthorized")}\n\nPlease [Sign In](/#/auth)`,
      `${errorBlock("AI Service error (401): Unauthorized")}\n\nPlease [Sign In](/#/auth)`,
    ],
    ["the placeholder of a failed reply", withErrorBlock("loading...", "network error"), errorBlock("network error")],
    ["a reply that ended well", long, null],
    ["a reply whose own text holds such a block far from its end", withErrorBlock("x", "quoted") + long, null],
  ])("%s", (_label, content, ending) => {
    expect(errorEnding(content)).toBe(ending);
  });
});
