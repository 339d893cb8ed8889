// Tools that reflow lines: multi-line, single line, PDF copy, headings, patches and paths.
import { cleanText } from "./clean-text";

export function multiLine(text: string): string {
  return cleanText(text).replace(/。(?=[\r\n])/g, "");
}

/** Matches do not overlap, so of 中 文 字 only the first space goes. */
export function singleLine(text: string): string {
  return cleanText(text)
    .replace(/[\r\n]+/g, " ")
    .replace(/(\p{Script=Han})\s(\p{Script=Han})/gu, "$1$2");
}

const FOOTNOTE_MARK = /[。」.!?"]\d+\s+./gu;
const DATE_OR_PAGE = /[年月日號頁]/u;

export function processPdfCopy(text: string): string {
  const runTogether = singleLine(text.replace(/\r?\n\d+.+/g, ""));
  return runTogether.replace(FOOTNOTE_MARK, (place) => {
    if (DATE_OR_PAGE.test(place)) return place;
    const chars = Array.from(place);
    return chars[0] + chars[chars.length - 1];
  });
}

export function fixMarkdown(text: string): string {
  const lines = text.split("\n");
  let smallest = Infinity;
  for (const line of lines) {
    if (!line.startsWith("#")) continue;
    smallest = Math.min(smallest, /^#+/.exec(line)![0].length);
  }
  if (smallest === Infinity) return text;
  const cut = smallest - 1;
  return lines.map((line) => (line.startsWith("#") ? line.slice(cut) : line)).join("\n");
}

export function formatGitPatch(text: string): string {
  return text.replace(/^[+-]/gm, "");
}

export function toEscapedPath(text: string): string {
  return text.replace(/\\/g, "/");
}
