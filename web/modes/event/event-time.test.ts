import { describe, expect, it } from "vitest";
import { findToTime } from "./event-time";

// The pattern the "to" time is defined by; it retries every shorter word, so it is only fit for short texts.
const TO_TIME = /(?:til|to)[ ]*(?:[A-Za-z_]+[ ]*)?([0-2]?[0-9](?::\d{2})?|noon)/i;

describe("the time after to or til", () => {
  it.each([
    ["Lecture moved to 11 at 10", "11"],
    ["until 5", "5"],
    ["tomorrow 3", "3"],
    ["to afternoon", "noon"],
    ["to NOON", "NOON"],
    ["to tonoon x", "noon"],
    ["toto   12:30", "12:30"],
    ["to be decided", undefined],
    ["from 9 to", undefined],
  ])("%s reads %s", (text, expected) => {
    expect(findToTime(text)).toBe(expected);
    expect(TO_TIME.exec(text)?.[1]).toBe(expected);
  });

  it("reads what the pattern reads, on many short texts", () => {
    // A fixed sequence of pseudo-random texts over the characters that matter.
    const alphabet = [
      "to",
      "til",
      "noon",
      "Noon",
      "t",
      "o",
      "i",
      "l",
      "n",
      "u",
      "T",
      "O",
      "N",
      "a",
      "_",
      " ",
      " ",
      "1",
      "2",
      "7",
      ":",
      "0",
      "3",
      ".",
    ];
    let seed = 12345;
    const next = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
    for (let i = 0; i < 20_000; i++) {
      const length = 1 + Math.floor(next() * 14);
      const text = Array.from({ length }, () => alphabet[Math.floor(next() * alphabet.length)]).join("");
      expect([text, findToTime(text)]).toEqual([text, TO_TIME.exec(text)?.[1]]);
    }
  });

  it("answers a long run of letters", () => {
    expect(findToTime("to".repeat(40_000))).toBeUndefined();
    expect(findToTime("to".repeat(40_000) + " 7")).toBe("7");
  });
});
