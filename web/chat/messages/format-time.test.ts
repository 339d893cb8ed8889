import { describe, expect, it } from "vitest";
import { formatMessageTime } from "./format-time";

describe("formatMessageTime", () => {
  it.each([
    ["", ""],
    [undefined, ""],
    ["2025-01-05T13:31:00", "1:31pm"],
    ["2025-01-05T00:05:09", "12:05am"],
    ["2025-01-05 09:07:30", "9:07am"],
    ["13:31:00", "1:31pm"],
    // a locale text that only the platform's own parser reads
    ["2025/1/5 13:31:00", "1:31pm"],
    ["1/5/2025, 1:31:00 PM", "1:31pm"],
    ["not a time", ""],
    ["99:99:99", ""],
  ])("%j gives %j", (text, expected) => {
    expect(formatMessageTime(text)).toBe(expected);
  });
});
