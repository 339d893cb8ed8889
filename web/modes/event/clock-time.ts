// Reading one time text ("3pm", "3:30 pm", "noon", "7") on the event's date.
import { isBefore, isValid, parse } from "date-fns";

function valid(date: Date): Date | undefined {
  return isValid(date) ? date : undefined;
}

/** A time written with am/pm, or "noon"; undefined for anything else. */
export function readClockTime(text: string, date: Date): Date | undefined {
  if (/^noon$/i.test(text)) return valid(parse(text.toLowerCase(), "bbbb", date));
  const hasColon = text.includes(":");
  const hasSpace = text.includes(" ");
  const format = hasColon ? (hasSpace ? "h:mm a" : "h:mma") : hasSpace ? "h a" : "ha";
  return valid(parse(text, format, date));
}

export function inferMeridiem(hour: number): "AM" | "PM" {
  return hour <= 8 ? "PM" : "AM";
}

const OTHER = { AM: "PM", PM: "AM" } as const;

/**
 * A time without am/pm. Hours 1 to 12 take the likelier half of the day (1 to 8 pm, 9 to 11
 * am, 12 noon), or the other half when that would put it before the start or after the end.
 * Hours 0 and 13 to 23 are read on the 24-hour clock.
 */
export function getDatetimeWithoutMeridiem(text: string, date: Date, start?: Date, end?: Date): Date | undefined {
  const m = /^(\d{1,2})(?::(\d{2}))?$/.exec(text);
  if (!m) return undefined;
  const hour = Number(m[1]);
  const minutes = m[2] ?? "00";
  if (hour === 0 || (hour >= 13 && hour <= 23)) return valid(parse(`${hour}:${minutes}`, "H:mm", date));
  if (hour > 23) return undefined;
  const read = (meridiem: "AM" | "PM") => valid(parse(`${hour}:${minutes} ${meridiem}`, "h:mm a", date));
  const first = hour === 12 ? "PM" : inferMeridiem(hour);
  const time = read(first);
  if (!time) return undefined;
  const outOfOrder = (start && isBefore(time, start)) || (end && isBefore(end, time));
  return outOfOrder ? read(OTHER[first]) : time;
}

export function parseEventTime(text: string, date: Date, start?: Date, end?: Date): Date | undefined {
  return readClockTime(text, date) ?? getDatetimeWithoutMeridiem(text, date, start, end);
}
