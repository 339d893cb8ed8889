// The work a gantt chart's numbers ask of mermaid, which its statements do not show: when dates
// are excluded, mermaid steps through each task a day at a time to move its end past them (a
// task's length is the work, and its statement is a few characters whatever that length), and
// looks at every day of the chart to shade the excluded ones; at a chosen tick interval it draws
// a tick for each. Read as mermaid reads the chart, erring on the high side.
import type { DiagramSettings } from "./diagram-size";

const DAY_MS = 86_400_000;
// What one unit of a task's duration spans, in days (a month and a year at their longest).
const UNIT_DAYS: Record<string, number> = {
  ms: 1 / DAY_MS,
  s: 1 / 86_400,
  m: 1 / 1_440,
  h: 1 / 24,
  d: 1,
  w: 7,
  M: 31,
  y: 366,
};
const TICK_MS: Record<string, number> = {
  millisecond: 1,
  second: 1_000,
  minute: 60_000,
  hour: 3_600_000,
  day: DAY_MS,
  week: 7 * DAY_MS,
  month: 30 * DAY_MS,
};
const WEEKDAYS = new Set(["monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"]);
const TASK_TAGS = new Set(["active", "done", "crit", "milestone", "vert"]);
// Mermaid's own bounds: a task's end moves at most this many days past excluded dates (then it
// gives up), ticks past this many fall back to its default axis, excluded days are shaded only
// over a chart of up to five whole years (counted here at their longest), and the tasks are
// compiled again while any waits for one named after it, this many times in all.
const EXCLUDED_DAYS_LIMIT = 10_000;
const TICKS_LIMIT = 10_000;
const SHADED_SPAN_DAYS = 6 * 366;
const COMPILE_PASSES = 11;

// Statements of a gantt chart that are not tasks, as mermaid reads them (without regard to case).
const GANTT_SETTING =
  /^(?:(?:dateFormat|axisFormat|tickInterval|includes|excludes|todayMarker|title|section|accDescription|click)(?=\s|$)|(?:inclusiveEndDates|topAxis)\b|weekday\s+(?:monday|tuesday|wednesday|thursday|friday|saturday|sunday)\b|weekend\s+(?:friday|saturday)\b|(?:accTitle|accDescr)\s*[:{])/i;
const DURATION = /^(\d+(?:\.\d+)?)([Mdhmswy]|ms)$/;

/** A time in milliseconds: NaN where the source does not tell it, undefined until it is worked out. */
type Time = number | undefined;

interface GanttTask {
  id: string;
  start: string;
  end: string;
  /** The id of the task before it, whose end its start follows. */
  previous?: string;
  startTime: Time;
  endTime: Time;
}

/** A date of the form 2024-01-31, in milliseconds; NaN for any other text. */
function isoDate(text: string): number {
  const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text);
  if (!m) return NaN;
  const time = Date.UTC(+m[1], +m[2] - 1, +m[3]);
  const d = new Date(time);
  return d.getUTCMonth() === +m[2] - 1 && d.getUTCDate() === +m[3] ? time : NaN;
}

function readGantt(body: string[], settings: DiagramSettings) {
  const chart = {
    dateFormat: "",
    inclusive: false,
    topAxis: settings.gantt?.topAxis === true,
    tickInterval: settings.gantt?.tickInterval ?? "",
    excludes: new Set<string>(),
    includes: new Set<string>(),
    tasks: [] as GanttTask[],
  };
  for (const statement of body) {
    const setting = GANTT_SETTING.exec(statement)?.[0];
    if (setting) {
      const [word] = setting.split(/[\s:{]/);
      const rest = statement.slice(word.length).trim();
      const key = word.toLowerCase();
      if (key === "dateformat") chart.dateFormat = rest;
      else if (key === "inclusiveenddates") chart.inclusive = true;
      else if (key === "topaxis") chart.topAxis = true;
      else if (key === "tickinterval") chart.tickInterval = rest;
      else if (key === "excludes" || key === "includes")
        for (const token of rest.toLowerCase().split(/[\s,]+/)) if (token) chart[key].add(token);
      continue;
    }
    const colon = statement.indexOf(":");
    if (colon < 0) continue;
    const data = statement
      .slice(colon + 1)
      .split("#")[0]
      .split(",")
      .map((s) => s.trim());
    while (data.length && TASK_TAGS.has(data[0])) data.shift();
    if (data.length < 1 || data.length > 3) continue;
    const previous = chart.tasks.at(-1)?.id;
    const auto = `task${chart.tasks.length + 1}`;
    const [id, start, end] =
      data.length === 3 ? data : data.length === 2 ? [auto, data[0], data[1]] : [auto, "", data[0]];
    chart.tasks.push({
      id,
      start,
      end,
      previous: data.length === 1 ? (previous ?? "") : undefined,
      startTime: undefined,
      endTime: undefined,
    });
  }
  return chart;
}

/** The days a gantt chart steps through and the marks it draws, from its statements and settings. */
export function ganttSize(body: string[], settings: DiagramSettings): { days: number; marks: number } {
  const { dateFormat, inclusive, topAxis, tickInterval, excludes, includes, tasks } = readGantt(body, settings);
  // Dates are read here in mermaid's default format alone; in any other they are unknown.
  const readsDates = dateFormat === "" || dateFormat === "YYYY-MM-DD";
  const readDate = (text: string) => {
    if (!readsDates) return NaN;
    const iso = isoDate(text);
    return Number.isNaN(iso) ? Date.parse(text) : iso;
  };
  const byId = new Map(tasks.map((t) => [t.id, t]));
  const named = (text: string, word: string) =>
    new RegExp(`^${word}\\s+([\\w -]+)`)
      .exec(text)?.[1]
      .split(" ")
      .flatMap((id) => byId.get(id) ?? []);

  const namedWeekdays = [...excludes].filter((t) => WEEKDAYS.has(t)).length;
  const weekdaysOut = Math.min(7, namedWeekdays + (excludes.has("weekends") ? 2 : 0));
  const datesOut = [...excludes].filter((t) => !WEEKDAYS.has(t) && t !== "weekends").length;
  /** The days past a task's length that its end moves over excluded days. */
  const moved = (lengthDays: number) =>
    weekdaysOut >= 7
      ? EXCLUDED_DAYS_LIMIT
      : Math.min(
          EXCLUDED_DAYS_LIMIT,
          Math.ceil((lengthDays * weekdaysOut) / (7 - weekdaysOut)) + weekdaysOut + datesOut,
        );

  let days = 0;
  // As mermaid compiles the tasks: again and again while any waits for one it follows.
  for (let pass = 0; pass < COMPILE_PASSES; pass++) {
    let all = true;
    for (const task of tasks) {
      // Its start: the end of the task before it, the latest end of the tasks it follows, or a date.
      const after = named(task.start, "after");
      if (task.previous !== undefined) task.startTime = byId.get(task.previous)?.endTime;
      else if (after)
        task.startTime = after.length
          ? after.reduce((a, b) => ((b.endTime ?? NaN) > (a.endTime ?? NaN) ? b : a)).endTime
          : NaN;
      else task.startTime = readDate(task.start);
      // Its end: the earliest start of the tasks it runs until, a date, or a duration after its start.
      const until = named(task.end, "until");
      const duration = DURATION.exec(task.end);
      const manualEnd = !Number.isNaN(isoDate(task.end));
      const start = task.startTime;
      // The days from its start to its end; a duration's, even where the start is not known.
      let lengthDays = 0;
      if (start === undefined) task.endTime = undefined;
      else if (until) {
        task.endTime = until.length
          ? until.reduce((a, b) => ((b.startTime ?? NaN) < (a.startTime ?? NaN) ? b : a)).startTime
          : NaN;
        lengthDays = ((task.endTime ?? NaN) - start) / DAY_MS;
      } else if (manualEnd || (!readsDates && !duration)) {
        task.endTime = readDate(task.end) + (inclusive ? DAY_MS : 0);
        lengthDays = (task.endTime - start) / DAY_MS;
      } else if (duration) {
        lengthDays = Number(duration[1]) * UNIT_DAYS[duration[2]];
        task.endTime = start + lengthDays * DAY_MS;
      } else task.endTime = start;
      if (task.startTime === undefined || task.endTime === undefined) {
        all = false;
        continue;
      }
      // A task that ends on a date of its own is not moved past excluded days; any other is
      // stepped through a day at a time, its length and the excluded days it moves past.
      if (!excludes.size || manualEnd) continue;
      if (Number.isNaN(lengthDays)) days = Infinity;
      else if (lengthDays >= 1) {
        const past = moved(Math.ceil(lengthDays));
        days += Math.ceil(lengthDays) + past;
        task.endTime += past * DAY_MS;
      }
    }
    if (all) break;
  }

  const spanMs = tasks.length
    ? Math.max(...tasks.map((t) => t.endTime ?? NaN)) - Math.min(...tasks.map((t) => t.startTime ?? NaN))
    : 0;
  const spanDays = Math.max(0, spanMs / DAY_MS);
  let marks = 0;
  // Excluded days are shaded over the chart's span, looked at day by day, a mark per run of them.
  if (excludes.size || includes.size) {
    const shaded = Number.isNaN(spanMs) ? SHADED_SPAN_DAYS : spanDays <= SHADED_SPAN_DAYS ? spanDays : 0;
    days += shaded > 0 ? Math.ceil(shaded) + 1 : 0;
    // A weekend is one run; each other weekday may be one of its own.
    const runsPerWeek =
      weekdaysOut >= 7 ? 1 : Math.min(namedWeekdays + (excludes.has("weekends") ? 1 : 0), 7 - weekdaysOut);
    if (shaded > 0) marks += (Math.ceil(shaded / 7) + 1) * runsPerWeek + datesOut + includes.size;
  }
  // Ticks at a chosen interval, on one axis or two.
  const interval = /^([1-9]\d*)(millisecond|second|minute|hour|day|week|month)$/.exec(tickInterval.trim());
  if (interval) {
    const ticks = Number.isNaN(spanMs) ? TICKS_LIMIT : Math.ceil(spanMs / (Number(interval[1]) * TICK_MS[interval[2]]));
    if (ticks <= TICKS_LIMIT) marks += ticks * (topAxis ? 2 : 1);
  }
  return { days, marks };
}
