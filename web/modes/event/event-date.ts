// The day an event announcement names: ordered rules, the first that applies decides.
import { addMonths, isBefore, isValid, nextDay, parse, startOfDay, type Day } from "date-fns";

// Neither part may be a clock's hour or minutes: "7-8:30am" is a time range, not 8 July, and
// "9:10-11" no 11 October.
const NUMERIC_DATE =
  /(?<!:)\b(?:([0-9]{4}|[0-9]{2}) *[-/.] *)?(0?[1-9]|1[0-2]) *[-/.] *(0?[1-9]\b|[12][0-9]|3[01])\b(?!:\d)/;

/**
 * The text with its numeric date blanked out when that date is written with its year, so the
 * time search does not read its month and day as a range ("2025-03-12 10am"). A date without a
 * year ("7-9") stays, to be read as times as well.
 */
export function withoutNumericDate(text: string): string {
  const m = NUMERIC_DATE.exec(text);
  if (!m || m[1] === undefined) return text;
  return text.slice(0, m.index) + " ".repeat(m[0].length) + text.slice(m.index + m[0].length);
}

// Years and months ahead that are searched for a day that the next ones lack (29 February
// waits up to eight years, the 31st two months).
const LOOK_AHEAD = 8;

/**
 * A date written without its year that has passed means the next one: the same day next year,
 * or the first year after that has it.
 */
function comingYear(date: Date, now: Date): Date {
  if (!isValid(date) || !isBefore(date, startOfDay(now))) return date;
  for (let years = 1; years <= LOOK_AHEAD; years++) {
    const next = new Date(date.getFullYear() + years, date.getMonth(), date.getDate());
    if (next.getMonth() === date.getMonth()) return next;
  }
  return date;
}

/** A day written without its month that has passed means the next month that has that day. */
function comingMonth(date: Date, now: Date): Date {
  if (!isValid(date) || !isBefore(date, startOfDay(now))) return date;
  const day = date.getDate();
  for (let months = 1; months <= LOOK_AHEAD; months++) {
    const next = new Date(date.getFullYear(), date.getMonth() + months, day);
    if (next.getDate() === day) return next;
  }
  return date;
}

function numericDate(text: string, now: Date): Date | null {
  const m = NUMERIC_DATE.exec(text);
  if (!m) return null;
  const [, year, month, day] = m;
  if (year === undefined) return comingYear(parse(`${month}/${day}`, "M/d", now), now);
  // A two-digit year is of this century.
  const fullYear = year.length === 2 ? `20${year}` : year;
  return parse(`${fullYear}/${month}/${day}`, "yyyy/M/d", now);
}

const MONTHS = [
  "January",
  "February",
  "March",
  "April",
  "May",
  "June",
  "July",
  "August",
  "September",
  "October",
  "November",
  "December",
];

// Each written form of a month ("March", "march", "MARCH", "Mar", "Mar.", ...) with its rank in
// the order the forms are tried; a form that two candidates share keeps the earlier rank.
const MONTH_FORMS = (() => {
  const forms = new Map<string, { month: number; rank: number }>();
  const candidates = [
    ...MONTHS.map((name, month) => ({ text: name, month })),
    ...MONTHS.map((name, month) => ({ text: name.slice(0, 3), month })),
    ...MONTHS.map((name, month) => ({ text: name.slice(0, 3) + ".", month })),
  ];
  candidates.forEach(({ text, month }, i) => {
    [text, text.toLowerCase(), text.toUpperCase()].forEach((form, variant) => {
      if (!forms.has(form)) forms.set(form, { month, rank: i * 3 + variant });
    });
  });
  return forms;
})();

const MONTH_DAY = new RegExp(
  `(?=(${[...MONTH_FORMS.keys()].map((f) => f.replace(".", "\\.")).join("|")}) ([1-9][0-9]?))`,
  "g",
);

/** The days that occur written after a text position: "15" holds the texts of day 15 and day 1. */
function daysWritten(digits: string): number[] {
  const days = [Number(digits[0])];
  if (digits.length === 2 && Number(digits) <= 31) days.push(Number(digits));
  return days;
}

// Tried form by form, and for each form the days from 31 down, so March 15 is not read as March 1.
function monthNameDate(text: string, now: Date): Date | null {
  let best: { rank: number; day: number; month: number } | null = null;
  for (const m of text.matchAll(MONTH_DAY)) {
    const form = MONTH_FORMS.get(m[1])!;
    for (const day of daysWritten(m[2])) {
      if (!best || form.rank < best.rank || (form.rank === best.rank && day > best.day)) {
        best = { rank: form.rank, day, month: form.month };
      }
    }
  }
  return best ? comingYear(parse(`${best.month + 1}/${best.day}`, "M/d", now), now) : null;
}

function ordinalSuffix(day: number): string {
  if (day >= 11 && day <= 13) return "th";
  return ["th", "st", "nd", "rd"][day % 10] ?? "th";
}

const ORDINAL = /(?=([0-9]{1,2})(st|nd|rd|th|ST|ND|RD|TH))/g;

// The highest day whose ordinal ("21st", "21ST") occurs; "21st" also holds "1st".
function ordinalDate(text: string, now: Date): Date | null {
  let best = 0;
  for (const m of text.matchAll(ORDINAL)) {
    const suffix = m[2].toLowerCase();
    const digits = m[1];
    const days = [Number(digits.slice(-1))];
    if (digits.length === 2 && digits[0] !== "0") days.push(Number(digits));
    for (const day of days) if (day >= 1 && day <= 31 && ordinalSuffix(day) === suffix) best = Math.max(best, day);
  }
  return best ? comingMonth(parse(String(best), "d", now), now) : null;
}

const WEEKDAYS = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"];

function weekdayDate(text: string, now: Date): Date | null {
  const day = WEEKDAYS.findIndex((name) =>
    [name, name.toLowerCase(), name.toUpperCase()].some((f) => text.includes(f)),
  );
  return day < 0 ? null : nextDay(now, day as Day);
}

const CHINESE_DAY = /(?:(\d{1,2}) *月 *)?(\d{1,2}) *(?:號|号|日)/;

function chineseDate(text: string, now: Date): Date | null {
  const m = CHINESE_DAY.exec(text);
  if (!m) return null;
  const [, month, day] = m;
  if (month !== undefined) return comingYear(parse(`${month}/${day}`, "M/d", now), now);
  const date = parse(day, "d", now);
  return isBefore(date, now) ? addMonths(date, 1) : date;
}

const DATE_RULES = [numericDate, monthNameDate, ordinalDate, weekdayDate, chineseDate];

/** The event's day; invalid when the text names a day its month lacks. */
export function findEventDate(text: string, now: Date): Date {
  for (const rule of DATE_RULES) {
    const date = rule(text, now);
    if (date) return date;
  }
  return now;
}
