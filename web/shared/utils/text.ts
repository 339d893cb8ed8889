const CJK_RANGES: ReadonlyArray<readonly [number, number]> = [
  [0x4e00, 0x9fff],
  [0x3400, 0x4dbf],
  [0x20000, 0x2a6df],
  [0x2a700, 0x2b73f],
  [0x2b740, 0x2b81f],
  [0x2b820, 0x2ceaf],
  [0xf900, 0xfaff],
  [0x3300, 0x33ff],
  [0xfe30, 0xfe4f],
  [0x2f800, 0x2fa1f],
];

// One class of every range: the search runs in the regular-expression engine, which stays quick
// on a message of hundreds of kilobytes.
const CJK = new RegExp(
  `[${CJK_RANGES.map(([lo, hi]) => `\\u{${lo.toString(16)}}-\\u{${hi.toString(16)}}`).join("")}]`,
  "u",
);

export function hasCjk(text: string): boolean {
  return CJK.test(text);
}

const TRAILING = /[，。！？”“'、,.!?]+$/u;

export function stripTrailingPunctuation(text: string): string {
  return text.replace(TRAILING, "");
}

// eslint-disable-next-line no-control-regex -- control characters are what is replaced
const CONTROLS = /[\u0000-\u001f\u007f-\u009f]/g;

/** The text on one line: control characters (line breaks among them) and runs of white space become one space. */
export function oneLine(text: string): string {
  return text.replace(CONTROLS, " ").replace(/\s+/gu, " ").trim();
}

/** A shuffled copy (Fisher–Yates); a text is shuffled by code points. */
export function shuffle(items: string): string[];
export function shuffle<T>(items: readonly T[]): T[];
export function shuffle<T>(items: readonly T[] | string): (T | string)[] {
  const list: (T | string)[] = typeof items === "string" ? Array.from(items) : [...items];
  for (let i = list.length; i > 0; i--) {
    const j = Math.floor(Math.random() * i);
    [list[i - 1], list[j]] = [list[j], list[i - 1]];
  }
  return list;
}

export function clockTime12h(): string {
  return new Date().toLocaleTimeString(undefined, { hour: "2-digit", minute: "2-digit", hour12: true });
}
