// Rule-based reading of a short event announcement into a Markdown summary with a calendar link.
import { format, isValid } from "date-fns";
import { calendarEventLink } from "./calendar-link";
import { findEventDate, withoutNumericDate } from "./event-date";
import { findEventTimeRange } from "./event-time";

const TITLE = /^\s*([^.?! ？。，；]*)/;
const TAB = "\t";

/** The event summary; throws when the date does not exist or no start time can be read. */
export function parseEvent(text: string, now: Date = new Date()): string {
  const details = text.trim();
  const title = TITLE.exec(details)?.[1] ?? "";
  const date = findEventDate(details, now);
  if (!isValid(date)) throw new Error("no such day");
  // A date written with its year is not read again as a time ("2025-03-12 10am").
  const { start, end } = findEventTimeRange(withoutNumericDate(details), date);
  if (!start || !end) throw new Error("no start time");
  return [
    `## **${title}**`,
    `${TAB}**Date**: ${format(date, "dd MMM yyyy")}`,
    `${TAB}**Time**: ${format(start, "hh:mm a")} - ${format(end, "hh:mm a")}`,
    TAB,
    "**Details**: ",
    details,
    TAB,
    `**[Google Calendar link](${calendarEventLink(title, details, start, end)})**`,
    "",
    TAB,
  ].join("\n");
}
