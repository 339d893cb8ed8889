import { describe, expect, it } from "vitest";
import { errorBlock, prettyJson } from "./pretty-json";

describe("prettyJson", () => {
  it.each([
    [
      "a record",
      { error: true, message: 'says "no"' },
      '```json\n{\n  "error": true,\n  "message": "says \\"no\\""\n}\n```',
    ],
    ["an error object, by its text form", new TypeError("Failed to fetch"), "```json\nTypeError: Failed to fetch\n```"],
    ["a text that is already a JSON block", "```json\n[]\n```", "```json\n[]\n```"],
    ["any other text", "plain", "```json\nplain\n```"],
  ])("wraps %s", (_label, value, expected) => {
    expect(prettyJson(value)).toBe(expected);
  });

  it("builds the error block of a failed reply", () => {
    expect(errorBlock("x").split("\n")).toEqual(["```json", "{", '  "error": true,', '  "message": "x"', "}", "```"]);
  });
});
