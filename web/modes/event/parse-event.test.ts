import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { getCalendarEventLinkBase } from "../../shared/config/build-settings";
import { parseEvent } from "./parse-event";

// Wednesday 5 March 2025, 10:30 local time.
const NOW = new Date(2025, 2, 5, 10, 30);

interface Summary {
  title: string;
  date: string;
  time: string;
  link: URL;
}

function read(summary: string): Summary {
  const lines = summary.split("\n");
  const link = /^\*\*\[Google Calendar link\]\(([^()\s]+)\)\*\*$/.exec(lines[lines.length - 3]);
  if (!link) throw new Error(`no whole link in ${summary}`);
  return {
    title: /^## \*\*(.*)\*\*$/.exec(lines[0])![1],
    date: lines[1].replace("\t**Date**: ", ""),
    time: lines[2].replace("\t**Time**: ", ""),
    link: new URL(link[1]),
  };
}

describe("parseEvent", () => {
  // The usual announcements, each read exactly so. text, title, date, time, dates field of the link
  it.each([
    ["Lunch 12/25 1:30pm", "Lunch", "25 Dec 2025", "01:30 PM - 03:30 PM", "20251225T133000/20251225T153000"],
    ["Team sync on Friday 3pm-4pm.", "Team", "07 Mar 2025", "03:00 PM - 04:00 PM", "20250307T150000/20250307T160000"],
    ["下午3点半到5点 开会", "下午3点半到5点", "05 Mar 2025", "03:30 PM - 05:00 PM", "20250305T153000/20250305T170000"],
    ["Meeting 3 to 5", "Meeting", "05 Mar 2025", "03:00 PM - 05:00 PM", "20250305T150000/20250305T170000"],
    ["3 to 5 meeting", "3", "05 Mar 2025", "10:30 AM - 10:30 AM", "20250305T103000/20250305T103000"],
    ["Dinner at 7", "Dinner", "05 Mar 2025", "07:00 PM - 07:00 PM", "20250305T190000/20250305T190000"],
    ["From 9 to 11", "From", "05 Mar 2025", "09:00 AM - 11:00 AM", "20250305T090000/20250305T110000"],
    ["Call 10pm-1am.", "Call", "05 Mar 2025", "10:00 PM - 01:00 AM", "20250305T220000/20250306T010000"],
    ["Review on monday", "Review", "10 Mar 2025", "10:30 AM - 10:30 AM", "20250310T103000/20250310T103000"],
    ["Deadline March 15", "Deadline", "15 Mar 2025", "12:00 AM - 12:00 AM", "20250315T000000/20250315T000000"],
    ["Retro on the 21st at noon", "Retro", "21 Mar 2025", "12:00 PM - 12:00 PM", "20250321T120000/20250321T120000"],
    ["Launch 2026/4/1 at 10", "Launch", "01 Apr 2026", "10:00 AM - 10:00 AM", "20260401T100000/20260401T100000"],
    ["Trip 26.4.2 at 9", "Trip", "02 Apr 2026", "09:00 AM - 09:00 AM", "20260402T090000/20260402T090000"],
    ["Lecture moved to 11 at 10", "Lecture", "05 Mar 2025", "10:00 AM - 11:00 AM", "20250305T100000/20250305T110000"],
    ["Night shift 22:00 - 6:00", "Night", "05 Mar 2025", "10:00 PM - 06:00 AM", "20250305T220000/20250306T060000"],
    ["15号 下午2点 交报告", "15号", "15 Mar 2025", "02:00 PM - 02:00 PM", "20250315T140000/20250315T140000"],
    ["3号 上午10点到11点半 开会", "3号", "03 Apr 2025", "10:00 AM - 11:30 AM", "20250403T100000/20250403T113000"],
    ["4月1日 晚会 下午7點", "4月1日", "01 Apr 2025", "07:00 PM - 07:00 PM", "20250401T190000/20250401T190000"],
    [".hidden at 5", "", "05 Mar 2025", "05:00 PM - 05:00 PM", "20250305T170000/20250305T170000"],
  ])("%s", (text, title, date, time, dates) => {
    const summary = read(parseEvent(text, NOW));
    expect(summary).toMatchObject({ title, date, time });
    expect(summary.link.searchParams.get("dates")).toBe(dates);
  });

  it("writes the ten lines of the summary, ending with a tab", () => {
    const text = "  Team sync on Friday 3pm-4pm.\nBring notes  ";
    const summary = parseEvent(text, NOW);
    const lines = summary.split("\n");
    expect(lines).toHaveLength(11);
    expect(lines.slice(0, 5)).toEqual([
      "## **Team**",
      "\t**Date**: 07 Mar 2025",
      "\t**Time**: 03:00 PM - 04:00 PM",
      "\t",
      "**Details**: ",
    ]);
    expect(lines.slice(5, 7)).toEqual(["Team sync on Friday 3pm-4pm.", "Bring notes"]);
    expect(lines.slice(7, 8)).toEqual(["\t"]);
    expect(lines.slice(9)).toEqual(["", "\t"]);
    expect(summary.endsWith("\t")).toBe(true);
  });

  it("builds the link from the base with the four fields in order", () => {
    const text = "Team sync on Friday 3pm-4pm.";
    const { link } = read(parseEvent(text, NOW));
    expect(link.href.startsWith(getCalendarEventLinkBase())).toBe(true);
    expect([...link.searchParams.keys()]).toEqual(["text", "details", "location", "dates"]);
    expect(Object.fromEntries(link.searchParams)).toEqual({
      text: "Team",
      details: text,
      location: "",
      dates: "20250307T150000/20250307T160000",
    });
    expect(link.search).toContain("&dates=20250307T150000/20250307T160000");
  });

  it.each([
    ["parentheses", "Review(final) (room A) at 3pm"],
    ["quotes, stars and an ampersand", "Q&A 'live' *now* at 3pm!"],
    ["full-width brackets and CJK", "发布会（北京） 下午3点"],
  ])("keeps the link whole inside the Markdown with %s", (_case, text) => {
    const { title, link } = read(parseEvent(text, NOW));
    expect(link.searchParams.get("details")).toBe(text.trim());
    expect(link.searchParams.get("text")).toBe(title);
  });

  it.each([
    ["a day February lacks", "Party 2/30 at 8pm", NOW],
    ["the 31st in a 30-day month", "Standup 31st", new Date(2025, 3, 10, 9, 0)],
    ["a start with minutes of 60", "Talk 3:60pm", NOW],
    ["a 31号 in a 30-day month", "31号 开会", new Date(2025, 3, 10, 9, 0)],
  ])("throws for %s", (_case, text, now) => {
    expect(() => parseEvent(text, now)).toThrow();
  });

  it.each([
    ["a long run of to", "to".repeat(40_000)],
    ["a long run of digits and dashes", "1-".repeat(50_000)],
    ["a long run of at", "at".repeat(50_000)],
  ])("answers %s with a summary", (_case, text) => {
    expect(read(parseEvent(text, NOW)).title).toBe(text);
  });

  it("takes the clock's current date when no date rule applies", () => {
    expect(read(parseEvent("Sync at 9", new Date(2024, 11, 31, 8, 0))).date).toBe("31 Dec 2024");
  });
});

describe("dates written without a year or a month", () => {
  // text, now (year, month index, day, hour, minute), date, time
  it.each<[string, readonly number[], string, string]>([
    // Not passed yet: this year, this month.
    ["Party Jan. 5 at 8pm", [2025, 0, 1, 9, 0], "05 Jan 2025", "08:00 PM - 10:00 PM"],
    ["Standup 4th", [2025, 2, 1, 9, 0], "04 Mar 2025", "12:00 AM - 12:00 AM"],
    // Today has not passed, late as it is.
    ["Meet 3rd 2pm", [2025, 2, 3, 18, 0], "03 Mar 2025", "02:00 PM - 04:00 PM"],
    ["Lunch 12/25 1:30pm", [2025, 11, 25, 23, 0], "25 Dec 2025", "01:30 PM - 03:30 PM"],
    // Passed: the next one.
    ["Party Jan 5 8pm", [2025, 11, 28, 9, 0], "05 Jan 2026", "08:00 PM - 10:00 PM"],
    ["Meet 3rd 2pm", [2025, 2, 28, 9, 0], "03 Apr 2025", "02:00 PM - 04:00 PM"],
    ["Lunch 12/25 1:30pm", [2025, 11, 28, 9, 0], "25 Dec 2026", "01:30 PM - 03:30 PM"],
    ["晚会 4月1日 下午7點", [2025, 3, 2, 9, 0], "01 Apr 2026", "07:00 PM - 07:00 PM"],
    // The next one that has the day.
    ["Leap Feb 29", [2024, 2, 1, 9, 0], "29 Feb 2028", "12:00 AM - 12:00 AM"],
    ["Payday 29th", [2025, 0, 30, 9, 0], "29 Mar 2025", "12:00 AM - 12:00 AM"],
    // A written year is kept, passed or not.
    ["Launch 2024/4/1 at 10", [2025, 2, 5, 9, 0], "01 Apr 2024", "10:00 AM - 10:00 AM"],
  ])("%s (now %j)", (text, [y, m, d, h, min], date, time) => {
    expect(read(parseEvent(text, new Date(y, m, d, h, min)))).toMatchObject({ date, time });
  });
});

describe("ranges as they are written", () => {
  // text, date, time, dates field of the link
  it.each([
    // am or pm on the end only: the start takes it where that keeps it before the end.
    ["Breakfast 7:00-8:30am", "05 Mar 2025", "07:00 AM - 08:30 AM", "20250305T070000/20250305T083000"],
    ["Event 8-10am", "05 Mar 2025", "08:00 AM - 10:00 AM", "20250305T080000/20250305T100000"],
    ["Show 9-11pm", "05 Mar 2025", "09:00 PM - 11:00 PM", "20250305T210000/20250305T230000"],
    ["Lunch 11-1pm", "05 Mar 2025", "11:00 AM - 01:00 PM", "20250305T110000/20250305T130000"],
    ["Late 11:30-12:30am", "05 Mar 2025", "11:30 PM - 12:30 AM", "20250305T233000/20250306T003000"],
    // Joined by a word.
    ["Meeting from 2 to 4pm", "05 Mar 2025", "02:00 PM - 04:00 PM", "20250305T140000/20250305T160000"],
    ["Workshop 9am until 4:30pm", "05 Mar 2025", "09:00 AM - 04:30 PM", "20250305T090000/20250305T163000"],
    // A date is not a time, nor a time a date.
    ["Conference 2025-03-12 10am", "12 Mar 2025", "10:00 AM - 12:00 PM", "20250312T100000/20250312T120000"],
    ["Breakfast 7-8:30am", "05 Mar 2025", "07:00 AM - 08:30 AM", "20250305T070000/20250305T083000"],
    ["Standup 9:10-11", "05 Mar 2025", "09:10 AM - 11:00 AM", "20250305T091000/20250305T110000"],
    // Without its year a dashed date is read as times as well.
    ["Dinner 7-9", "09 Jul 2025", "07:00 PM - 09:00 PM", "20250709T190000/20250709T210000"],
  ])("%s", (text, date, time, dates) => {
    const summary = read(parseEvent(text, NOW));
    expect(summary).toMatchObject({ date, time });
    expect(summary.link.searchParams.get("dates")).toBe(dates);
  });
});

describe("time ranges", () => {
  // Read in a zone that changes its clocks, so the correction of an end is seen on those nights.
  const zone = process.env.TZ;
  beforeAll(() => {
    process.env.TZ = "America/New_York";
  });
  afterAll(() => {
    if (zone === undefined) delete process.env.TZ;
    else process.env.TZ = zone;
  });

  it("are read in a zone with daylight-saving time", () => {
    expect(new Date(2025, 2, 9, 1).getTimezoneOffset()).toBe(300);
    expect(new Date(2025, 2, 9, 4).getTimezoneOffset()).toBe(240);
  });

  // Wednesday 5 March 2025, 10:30, made in the zone once it is in force.
  const wednesday = [2025, 2, 5, 10, 30] as const;
  // text, now (year, month index, day, hour, minute), time, dates field of the link
  it.each<[string, readonly number[], string, string]>([
    ["x 1:30 - 2:30", wednesday, "01:30 PM - 02:30 PM", "20250305T133000/20250305T143000"],
    ["Meeting 9:00-10:30am", wednesday, "09:00 AM - 10:30 AM", "20250305T090000/20250305T103000"],
    ["Meeting 9:00-10:30am.", wednesday, "09:00 AM - 10:30 AM", "20250305T090000/20250305T103000"],
    ["Call 11:30pm-12:30am", wednesday, "11:30 PM - 12:30 AM", "20250305T233000/20250306T003000"],
    ["Yoga 10-11am", wednesday, "10:00 AM - 11:00 AM", "20250305T100000/20250305T110000"],
    ["Yoga 10-11am.", wednesday, "10:00 AM - 11:00 AM", "20250305T100000/20250305T110000"],
    ["Meeting 3-5pm", wednesday, "03:00 PM - 05:00 PM", "20250305T150000/20250305T170000"],
    ["10-11am yoga", wednesday, "10:00 AM - 11:00 AM", "20250305T100000/20250305T110000"],
    ["Shift 19:00-21:30", wednesday, "07:00 PM - 09:30 PM", "20250305T190000/20250305T213000"],
    ["Sync 2:30pm - 3:45pm", wednesday, "02:30 PM - 03:45 PM", "20250305T143000/20250305T154500"],
    // The clocks go forward at 2 am on Sunday 9 March and back at 2 am on Sunday 2 November.
    ["Call Sunday 10pm-1am.", wednesday, "10:00 PM - 01:00 AM", "20250309T220000/20250310T010000"],
    ["Call Sunday 10pm-1am.", [2025, 9, 29, 9, 0], "10:00 PM - 01:00 AM", "20251102T220000/20251103T010000"],
  ])("%s (now %j)", (text, [y, m, d, h, min], time, dates) => {
    const summary = read(parseEvent(text, new Date(y, m, d, h, min)));
    expect(summary.time).toBe(time);
    expect(summary.link.searchParams.get("dates")).toBe(dates);
  });
});
