import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { FIRST_SAMPLE_CHARS, sizingSample, textAreaHeight } from "./text-area-size";

describe("the sample of the text that decides the input's height", () => {
  it.each([
    ["a short text, whole", "one line", 4, 100, "one line", true],
    ["its first four lines", "a\nb\nc\nd\ne\nf", 4, 100, "a\nb\nc\nd", true],
    ["fewer lines than rows, whole", "a\nb", 4, 100, "a\nb", true],
    ["a last empty line counts", "a\nb\nc\n", 4, 100, "a\nb\nc\n", true],
    ["a long line, cut", "x".repeat(500), 4, 100, "x".repeat(100), false],
    [
      "long lines, cut within the first four",
      `${"x".repeat(60)}\n${"y".repeat(60)}`,
      4,
      100,
      `${"x".repeat(60)}\n${"y".repeat(39)}`,
      false,
    ],
  ])("%s", (_case, text, rows, chars, sample, whole) => {
    expect(sizingSample(text, rows, chars)).toEqual({ sample, whole });
  });
});

// jsdom lays nothing out: the copy's height is made up from its text, `perRow` characters to a
// row of 20 pixels, and every text it is given is kept.
describe("the input's height", () => {
  const ROW = 20;
  let perRow = 100;
  let measured: string[] = [];
  const height = Object.getOwnPropertyDescriptor(HTMLElement.prototype, "scrollHeight");
  beforeEach(() => {
    measured = [];
    perRow = 100;
    Object.defineProperty(HTMLTextAreaElement.prototype, "scrollHeight", {
      configurable: true,
      get(this: HTMLTextAreaElement) {
        measured.push(this.value);
        const rows = this.value.split("\n").reduce((n, line) => n + Math.max(1, Math.ceil(line.length / perRow)), 0);
        return rows * ROW;
      },
    });
  });
  afterEach(() => {
    if (height) Object.defineProperty(HTMLTextAreaElement.prototype, "scrollHeight", height);
    else delete (HTMLTextAreaElement.prototype as { scrollHeight?: number }).scrollHeight;
    document.body.innerHTML = "";
  });

  const field = () => {
    const area = document.createElement("textarea");
    area.placeholder = "Enter to send";
    document.body.append(area);
    return area;
  };

  it.each([
    ["no text: the placeholder's two rows", "", 2],
    ["one line: two rows", "hello", 2],
    ["three lines: three rows", "a\nb\nc", 3],
    ["ten lines: four rows", "a\n".repeat(10), 4],
    ["a long line: four rows", "x".repeat(1000), 4],
  ])("grows from two to four rows: %s", (_case, text, rows) => {
    expect(textAreaHeight(field(), text, 2, 4)).toBe(rows * ROW);
  });

  it("never gives its copy more of a pasted megabyte than a few thousand characters", () => {
    expect(textAreaHeight(field(), "x".repeat(1_000_000), 2, 4)).toBe(4 * ROW);
    expect(Math.max(...measured.map((m) => m.length))).toBe(FIRST_SAMPLE_CHARS);
  });

  it("gives its copy more only while what it has makes fewer rows than the most", () => {
    perRow = 10_000; // a very wide field, or characters that take no room
    expect(textAreaHeight(field(), "x".repeat(1_000_000), 2, 4)).toBe(4 * ROW);
    expect(measured.map((m) => m.length).filter((n) => n > 1)).toEqual([4096, 16_384, 65_536]);
  });
});
