import commonmark from "commonmark-spec";
import fc from "fast-check";
import type { RootContent } from "hast";
import { describe, expect, it } from "vitest";
import { BlockRuns, blockStarts, RUN_CHARS, splitBlocks } from "./block-split";
import { parseMarkdownTree } from "./markdown-tree";

/** The text drawn as one tree, its top-level white space left out; null when a part cannot be drawn. */
function drawn(text: string): RootContent[] | null {
  const children: RootContent[] = [];
  for (const { outcome } of parseMarkdownTree(text, { whole: true }).parts) {
    if (!("tree" in outcome)) return null;
    children.push(...outcome.tree.children.filter((c) => !(c.type === "text" && c.value.trim() === "")));
  }
  return children;
}

/** Whether the blocks of a text, each parsed alone, draw what the whole text draws. */
function expectBlocksDrawnAsWhole(text: string): void {
  const whole = drawn(text);
  const blocks = splitBlocks(text).map(drawn);
  if (whole === null || blocks.includes(null)) return;
  expect(blocks.flat(), JSON.stringify(text)).toEqual(whole);
}

const hasDefinitions = (text: string) => parseMarkdownTree(text).definitions;
const tabs = (text: string) => text.replace(/→/g, "\t");

describe("blocks cut from a text", () => {
  it.each([
    [
      "paragraphs and a heading",
      "# Title\n\nOne.\n\nTwo\nlines.\n\nEnd\n",
      ["# Title\n\n", "One.\n\n", "Two\nlines.\n\n", "End\n"],
    ],
    [
      "a list with blank lines between its items",
      "- a\n\n- b\n\n  more of b\n\nAfter\n",
      ["- a\n\n- b\n\n  more of b\n\n", "After\n"],
    ],
    ["a list item after a table", "| a |\n|---|\n\n- b\n", ["| a |\n|---|\n\n", "- b\n"]],
    ["a fence holding blank lines", "```\none\n\ntwo\n```\n\nAfter\n", ["```\none\n\ntwo\n```\n\n", "After\n"]],
    ["a fence not yet closed", "```\none\n\ntwo\n", ["```\none\n\ntwo\n"]],
    ["an HTML comment over blank lines", "<!--\n\nhidden\n\n-->\n\nAfter\n", ["<!--\n\nhidden\n\n-->\n\n", "After\n"]],
    [
      "a fence line inside an HTML block",
      "<div>\n```\n</div>\n\nText\n\n```\ncode\n\nmore\n```\n",
      ["<div>\n```\n</div>\n\n", "Text\n\n", "```\ncode\n\nmore\n```\n"],
    ],
    [
      "an indented line after a blank line, kept with the block before",
      "- a\n\n    b\n\nc\n",
      ["- a\n\n    b\n\n", "c\n"],
    ],
    ["a last line still growing", "One.\n\nTw", ["One.\n\nTw"]],
  ])("%s", (_name, text, blocks) => {
    expect(splitBlocks(text)).toEqual(blocks);
  });

  it("draws each CommonMark example, and each section's examples together, as the whole text does", () => {
    const sections = new Map<string, string[]>();
    for (const e of commonmark.tests) {
      const text = tabs(e.markdown);
      if (hasDefinitions(text)) continue;
      expectBlocksDrawnAsWhole(text);
      sections.set(e.section, [...(sections.get(e.section) ?? []), text]);
    }
    for (const texts of sections.values()) {
      const joined = texts.join("\n");
      if (!hasDefinitions(joined)) expectBlocksDrawnAsWhole(joined);
    }
  });

  // Lines of every kind of block start and container, in any order.
  const LINES = [
    "",
    "   ",
    "text",
    "more *text*",
    "- item",
    "* star",
    "+ plus",
    "1. one",
    "2) two",
    "  indented",
    "    code",
    "\ttab",
    "```",
    "```js",
    "~~~",
    "> quote",
    ">",
    "# heading",
    "===",
    "---",
    "***",
    "| a | b |",
    "|---|---|",
    "<div>",
    "</div>",
    "<span>",
    "<!--",
    "-->",
    "<pre>",
    "</pre>",
    "<?",
    "?>",
  ];
  const documents = fc.array(fc.constantFrom(...LINES), { maxLength: 24 }).map((lines) => `${lines.join("\n")}\n`);

  it("draws the blocks of any mix of lines as the whole text does", () => {
    fc.assert(fc.property(documents, expectBlocksDrawnAsWhole), { numRuns: 400 });
  });

  it("never moves a cut as the text grows", () => {
    fc.assert(
      fc.property(documents, (text) => {
        const final = new Set(blockStarts(text));
        for (let end = 0; end <= text.length; end++) {
          for (const start of blockStarts(text.slice(0, end))) expect(final.has(start)).toBe(true);
        }
      }),
      { numRuns: 200 },
    );
  });
});

describe("BlockRuns", () => {
  const section = (i: number) =>
    `## Part ${i}\n\nSome words about part ${i}.\n\n\`\`\`ts\nconst x = ${i};\n\n// and more\n\`\`\`\n\n`;
  const text = Array.from({ length: 40 }, (_, i) => section(i)).join("");

  it("cuts runs of whole blocks of at least the run length, which join to the text", () => {
    const runs = new BlockRuns().split(text);
    expect(runs.join("")).toBe(text);
    for (const run of runs.slice(0, -1)) {
      expect(run.length).toBeGreaterThanOrEqual(RUN_CHARS);
      expect(splitBlocks(run).join("")).toBe(run);
    }
    expect(runs.length).toBeGreaterThan(2);
  });

  it("keeps the finished runs of a growing text, the same strings, and gives what a fresh cut gives", () => {
    const runs = new BlockRuns();
    let before: string[] = [];
    for (let end = 0; end <= text.length; end += 97) {
      const now = runs.split(text.slice(0, end));
      expect(now).toEqual(new BlockRuns().split(text.slice(0, end)));
      // every finished run is the very string it was
      for (let i = 0; i < before.length - 1; i++) expect(now[i] === before[i]).toBe(true);
      before = now;
    }
  });

  it("starts again on a text that does not go on from the last", () => {
    const runs = new BlockRuns();
    runs.split(text);
    const other = text.replace("Part 0", "Part zero");
    expect(runs.split(other)).toEqual(new BlockRuns().split(other));
  });
});
