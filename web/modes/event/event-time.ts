// The start and end of an event: ordered finders, the first that finds a pair decides.
import { addHours, isAfter, isBefore } from "date-fns";
import { parseEventTime, readClockTime } from "./clock-time";

export interface TimePair {
  start?: Date;
  end?: Date;
}

// Each time is taken whole: it may not stand inside a longer number or word, nor stop before its
// own ":" and minutes (which let "1:30 - 2:30" end at 2), and the range may open or close the text.
const CLOCK = String.raw`(\d{1,2}(?::\d{2})?)`;
const RANGE_WITH_MERIDIEM = new RegExp(
  String.raw`(?<![\w:])${CLOCK}\s?((?:am|pm)?)\s?-\s?${CLOCK}\s?((?:am|pm)?)(?![\w:])`,
  "i",
);
// A range joined by a word ("from 2 to 4pm", "9am until 4:30pm") is read as one where it carries
// an am or pm; without one it is left to the finders of English words and adjacent numbers.
const WORD_RANGE = new RegExp(
  String.raw`(?<![\w:])${CLOCK}\s?((?:am|pm)?)\s+(?:to|until|till|til)\s+${CLOCK}\s?((?:am|pm)?)(?![\w:])`,
  "gi",
);
const TIME_WITH_MERIDIEM = /([0-2]?[0-9]):?(\d{2})?[ ]?([ap]m)/gi;

const OTHER_HALF: Record<string, string> = { am: "pm", pm: "am" };

/**
 * The start of a range whose am/pm is written on the end only ("7:00-8:30am", "9-11pm"): it takes
 * the end's when that keeps it from coming after the end, else the other half of the day
 * ("11-1pm" starts at 11 am); a start that reads with neither (13, 0) is read as the clock has it.
 */
function rangeStart(
  time: string,
  meridiem: string,
  end: Date | undefined,
  endMeridiem: string,
  date: Date,
): Date | undefined {
  if (meridiem || !endMeridiem || !end) return parseEventTime(time + meridiem, date);
  const half = endMeridiem.toLowerCase();
  const same = readClockTime(time + half, date);
  if (same && !isAfter(same, end)) return same;
  return readClockTime(time + OTHER_HALF[half], date) ?? parseEventTime(time, date);
}

function readRange(m: RegExpMatchArray, date: Date): TimePair {
  const end = parseEventTime(m[3] + m[4], date);
  return { start: rangeStart(m[1], m[2], end, m[4], date), end };
}

export function findTimeWithMeridiem(text: string, date: Date): TimePair | null {
  const range = RANGE_WITH_MERIDIEM.exec(text);
  if (range) return readRange(range, date);
  for (const m of text.matchAll(WORD_RANGE)) if (m[2] || m[4]) return readRange(m, date);
  const times = [...text.matchAll(TIME_WITH_MERIDIEM)];
  if (times.length === 0) return null;
  const timeText = (m: RegExpMatchArray) => `${m[1]}:${m[2] ?? "00"}${m[3]}`;
  const start = parseEventTime(timeText(times[0]), date);
  if (times.length >= 2 && times[1].index - times[0].index < 10) {
    return { start, end: parseEventTime(timeText(times[times.length - 1]), date) };
  }
  return { start, end: start && addHours(start, 2) };
}

const TIME = String.raw`([0-2]?[0-9](?::\d{2})?|noon)`;
const FROM_TIME = new RegExp(`from[ ]*(?:${TIME})`, "i");
const AT_TIME = new RegExp(`at[ ]*(?:${TIME})`, "gi");
const TIME_HERE = new RegExp(TIME, "iy");
const TO_WORD = /til|to/gi;
const isWordLetter = (ch: string | undefined) => ch !== undefined && /[A-Za-z_]/.test(ch);

function timeAt(text: string, at: number): string | undefined {
  TIME_HERE.lastIndex = at;
  return TIME_HERE.exec(text)?.[1];
}

function skipSpaces(text: string, at: number): number {
  let i = at;
  while (text[i] === " ") i++;
  return i;
}

/** Where the run of letters from `start` ends, and where the last "noon" inside it begins. */
function letterRun(text: string, start: number): { end: number; lastNoon: number } {
  let end = start;
  while (isWordLetter(text[end])) end++;
  const lastNoon = text.slice(start, end).toLowerCase().lastIndexOf("noon");
  return { end, lastNoon: lastNoon < 0 ? -1 : start + lastNoon };
}

/**
 * The time after the first "til" or "to" that is followed by spaces, optionally one word of
 * letters and spaces, and a time: what /(?:til|to)[ ]*(?:[A-Za-z_]+[ ]*)?TIME/i finds, without
 * that pattern's retries of every shorter word, which made a long run of letters quadratic. The
 * word takes no digits, so "to 11" reads 11, not 1.
 */
export function findToTime(text: string): string | undefined {
  let run = { end: -1, lastNoon: -1 };
  for (const m of text.matchAll(TO_WORD)) {
    const afterSpaces = skipSpaces(text, m.index + m[0].length);
    if (isWordLetter(text[afterSpaces])) {
      // Words starting inside one run of letters all end where it ends.
      if (afterSpaces >= run.end) run = letterRun(text, afterSpaces);
      const afterWord = timeAt(text, skipSpaces(text, run.end));
      if (afterWord !== undefined) return afterWord;
      // A shorter word can only be followed by a "noon" that the run itself spells.
      if (run.lastNoon > afterSpaces) return text.slice(run.lastNoon, run.lastNoon + 4);
    }
    const direct = timeAt(text, afterSpaces);
    if (direct !== undefined) return direct;
  }
  return undefined;
}

export function findTimeWithEnglish(text: string, date: Date): TimePair | null {
  const fromText = FROM_TIME.exec(text)?.[1];
  const toText = findToTime(text);
  const from = fromText === undefined ? undefined : parseEventTime(fromText, date);
  const to = toText === undefined ? undefined : parseEventTime(toText, date);
  if (from && to) return { start: from, end: to };
  const at = [...text.matchAll(AT_TIME)].map((m) => m[1]);
  if (at.length === 0) return null;
  if (from) return { start: from, end: parseEventTime(at[0], date, from) };
  const start = parseEventTime(at[0], date, undefined, to);
  if (to) return { start, end: to };
  if (at.length >= 2) return { start, end: parseEventTime(at[1], date, start) };
  return { start, end: start };
}

const CHINESE_TIME = /(上午|下午)?([0-2]?[0-9] *(?::\d{2})?) *(點|点)(半?)/g;

export function convertChineseTimeToEnglish(m: RegExpMatchArray): string {
  const half = m[4] ? ":30" : ":00";
  const meridiem = m[1] === "上午" ? " am" : m[1] === "下午" ? " pm" : "";
  return m[2].replace(/ /g, "") + half + meridiem;
}

export function findTimeWithChinese(text: string, date: Date): TimePair | null {
  const times = [...text.matchAll(CHINESE_TIME)];
  if (times.length === 0) return null;
  const start = parseEventTime(convertChineseTimeToEnglish(times[0]), date);
  if (!start) return null;
  const second = times.length >= 2 ? parseEventTime(convertChineseTimeToEnglish(times[1]), date) : undefined;
  return { start, end: second ?? start };
}

const ADJACENT_NUMBERS = /\D([0-2]?[0-9](?::\d{2})?)[ ]*(?:to|-)[ ]*([0-2]?[0-9](?::\d{2})?)/i;

export function findTwoAdjacentNumbers(text: string, date: Date): TimePair | null {
  const m = ADJACENT_NUMBERS.exec(text);
  return m ? { start: parseEventTime(m[1], date), end: parseEventTime(m[2], date) } : null;
}

const SINGLE_TIME = /([0-2]?[0-9]((:\d{2})|( ?[ap]m)))/i;

export function findSingleTime(text: string, date: Date): TimePair | null {
  const m = SINGLE_TIME.exec(text);
  if (!m) return null;
  const start = parseEventTime(m[1], date);
  return { start, end: start && addHours(start, 2) };
}

/** The same minute `hours` later on the local clock, across a daylight-saving change too. */
function laterOnTheClock(date: Date, hours: number): Date {
  const later = new Date(date);
  later.setHours(later.getHours() + hours);
  return later;
}

/**
 * An end before its start moves 12 hours later on the clock, as often as needed: 10pm-1am ends
 * at 1 am the next day, also on the night the clocks change.
 */
export function correctEndTime(pair: TimePair): TimePair {
  const { start, end } = pair;
  if (!start) return pair;
  if (!end) throw new Error("time range without an end");
  let corrected = end;
  while (isBefore(corrected, start)) corrected = laterOnTheClock(corrected, 12);
  return { start, end: corrected };
}

const FINDERS = [
  findTimeWithMeridiem,
  findTimeWithEnglish,
  findTimeWithChinese,
  findTwoAdjacentNumbers,
  findSingleTime,
];

export function findEventTimeRange(text: string, date: Date): TimePair {
  try {
    for (const finder of FINDERS) {
      const pair = finder(text, date);
      if (pair) return correctEndTime(pair);
    }
  } catch {
    // A pair that cannot be completed falls back to the event date itself.
  }
  return { start: date, end: date };
}
