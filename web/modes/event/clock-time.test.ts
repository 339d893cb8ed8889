import { format } from "date-fns";
import { describe, expect, it } from "vitest";
import { parseEventTime } from "./clock-time";

const DAY = new Date(2025, 2, 5);
const at = (h: number, m = 0) => new Date(2025, 2, 5, h, m);
const show = (d: Date | undefined) => (d ? format(d, "HH:mm") : "missing");

describe("parseEventTime", () => {
  // time text, start given, end given, expected
  it.each<[string, Date | undefined, Date | undefined, string]>([
    ["3pm", undefined, undefined, "15:00"],
    ["3:30 PM", undefined, undefined, "15:30"],
    ["12am", undefined, undefined, "00:00"],
    ["Noon", undefined, undefined, "12:00"],
    ["13pm", undefined, undefined, "missing"],
    ["3:60pm", undefined, undefined, "missing"],
    ["8", undefined, undefined, "20:00"],
    ["9", undefined, undefined, "09:00"],
    ["11:15", undefined, undefined, "11:15"],
    ["12", undefined, undefined, "12:00"],
    ["0:30", undefined, undefined, "00:30"],
    ["18:45", undefined, undefined, "18:45"],
    ["24", undefined, undefined, "missing"],
    ["5:75", undefined, undefined, "missing"],
    // The other half of the day when the likelier one is out of order with the given start or end.
    ["10", at(13), undefined, "22:00"],
    ["7", undefined, at(12), "07:00"],
    ["3", at(9), undefined, "15:00"],
  ])("%s (start %s, end %s) reads %s", (text, start, end, expected) => {
    expect(show(parseEventTime(text, DAY, start, end))).toBe(expected);
  });

  it("sets the time on the given date", () => {
    expect(parseEventTime("3pm", DAY)).toEqual(at(15));
  });
});
