import type { Element, Nodes, Root } from "hast";
import { describe, expect, it } from "vitest";
import { ATTRIBUTE_CHARS_PER_WEIGHT, MAX_BLOCK_WEIGHT, MAX_TREE_DEPTH } from "./content-limits";
import { parseMarkdownTree, type BlockOutcome, type TreeOutcome } from "./markdown-tree";

const nestedList = (depth: number) =>
  Array.from({ length: depth }, (_, i) => `${"  ".repeat(i)}- item ${i}`).join("\n");
const table = (cols: number, rows: number) =>
  [
    `|${" h |".repeat(cols)}`,
    `|${"---|".repeat(cols)}`,
    ...Array.from({ length: rows }, () => `|${" x |".repeat(cols)}`),
  ].join("\n");
const quotes = (depth: number) => `${">".repeat(depth)} deep`;
const codeBlocks = (n: number, lang = "") => `\`\`\`${lang}\nx\n\`\`\`\n`.repeat(n);
const items = (n: number) => Array(n).fill("- a").join("\n");

function all(node: Nodes): Nodes[] {
  const found: Nodes[] = [node];
  if ("children" in node) for (const c of node.children) found.push(...all(c));
  return found;
}
const elements = (tree: Root, tag: string) =>
  all(tree).filter((n): n is Element => n.type === "element" && n.tagName === tag);
/** The one part of a text that is one block. */
function only(o: TreeOutcome): BlockOutcome {
  expect(o.parts).toHaveLength(1);
  return o.parts[0].outcome;
}
/** The drawable tree of a text of one block. */
function treeOf(text: string, whole = false): { tree: Root; weight: number } {
  const o = only(parseMarkdownTree(text, { whole }));
  if (!("tree" in o)) throw new Error(`plain: ${o.plain}`);
  return o;
}
/** The drawn parts of a text as one tree; fails when a part is shown as written. */
function drawnTree(o: TreeOutcome): Root {
  const children = o.parts.flatMap((p) => {
    if (!("tree" in p.outcome)) throw new Error(`plain: ${p.outcome.plain}`);
    return p.outcome.tree.children;
  });
  return { type: "root", children };
}
// Past the depth bound, or so deep that the parser's recursion overflowed first (that depends on the stack).
const outcomeOf = (o: BlockOutcome) => ("tree" in o ? "tree" : o.plain === "size" ? "size" : "deep");

describe("parseMarkdownTree", () => {
  // Sizes at the bounds: a list weighs 1 and each item 2; a code block 10 and its code 1; a
  // diagram's code 100 more; a quote's text lies two below its innermost quote.
  it.each([
    [
      "an ordinary reply in one block",
      "# Title\n\nSome **bold** text.\n\n- a\n  - b\n\n> quoted\n\n| a | b |\n|---|---|\n| 1 | 2 |",
      "tree",
    ],
    ["a list nested 32 deep", nestedList(32), "tree"],
    ["quotes as deep as allowed", quotes(MAX_TREE_DEPTH - 2), "tree"],
    ["quotes one deeper", quotes(MAX_TREE_DEPTH - 1), "deep"],
    ["a 300-deep blockquote", quotes(300), "deep"],
    ["a 300-deep nested list", `${"- ".repeat(300)}deep`, "deep"],
    ["a small table", table(5, 20), "tree"],
    ["a fenced block of 5 000 lines with pipes", ["~~~sh", ...Array(5000).fill("a | b"), "~~~"].join("\n"), "tree"],
    ["a 700-row table of 5 columns", table(5, 700), "tree"],
    ["a table of 100 columns and 200 rows", table(100, 200), "size"],
    ["as many list items as allowed", items(Math.floor((MAX_BLOCK_WEIGHT - 1) / 2)), "tree"],
    ["one item more", items(Math.floor((MAX_BLOCK_WEIGHT - 1) / 2) + 1), "size"],
    ["as many code blocks as allowed", codeBlocks(Math.floor(MAX_BLOCK_WEIGHT / 11)), "tree"],
    ["one code block more", codeBlocks(Math.floor(MAX_BLOCK_WEIGHT / 11) + 1), "size"],
    ["as many diagrams as allowed", codeBlocks(Math.floor(MAX_BLOCK_WEIGHT / 110), "mermaid"), "tree"],
    ["one diagram more", codeBlocks(Math.floor(MAX_BLOCK_WEIGHT / 110) + 1, "mermaid"), "size"],
    // A head thousands of cells wide over short rows: every row is filled to the head's width,
    // millions of cells from 44 KB, counted before one is made.
    [
      "a 2 000-column head over 18 000 short rows",
      ["a|".repeat(2000), "-|".repeat(2000), ...Array(18_000).fill("x")].join("\n"),
      "size",
    ],
    // Shapes that once froze the page: a table whose rows are padded to its header, ordered
    // lists marked with tabs, quotes after an indented (so not fenced) code line.
    [
      "a 300-column header over 2 000 lines without pipes",
      ["a|".repeat(300), "-|".repeat(300), ...Array(2000).fill("x")].join("\n"),
      "size",
    ],
    ['"1.\\t" 200 times', `${"1.\t".repeat(200)}x`, "deep"],
    ["an indented fence over a 200-deep quote", "    ```\n\n" + "> ".repeat(200), "deep"],
  ])("%s", (_name, text, expected) => {
    expect(outcomeOf(only(parseMarkdownTree(text)))).toBe(expected);
  });

  it("keeps the views' Markdown: hard breaks, tables, task lists, footnotes, literal addresses", () => {
    const tree = drawnTree(
      parseMarkdownTree(
        "one\ntwo\n\n| a |\n|---|\n| 1 |\n\n- [x] done\n\nSee[^1] www.example.org\n\n[^1]: note\n\n~~gone~~",
        { whole: true },
      ),
    );
    expect(elements(tree, "br")).toHaveLength(1);
    expect(elements(tree, "td").map((td) => all(td).find((n) => n.type === "text")?.value)).toEqual(["1"]);
    expect(elements(tree, "input")[0].properties.checked).toBe(true);
    expect(elements(tree, "a").map((a) => a.properties.href)).toEqual([
      "#user-content-fn-1",
      "http://www.example.org",
      "#user-content-fnref-1",
    ]);
    expect(elements(tree, "del")).toHaveLength(1);
  });

  // Every line break is a break here, and what follows a break loses its leading spaces unless
  // it is code.
  it.each([
    ["at the start of a line", "Run this:\n`  npm test`", ["  npm test"]],
    ["of spaces only, at the start of a line", "Indent with\n`    ` four spaces", ["    "]],
    ["after a backslash break", "a\\\n`  x`", ["  x"]],
    ["with a space at each end", "b\n` y `", ["y"]],
    ["running over a line break", "c `two\nlines`", ["two lines"]],
  ])("keeps a code span's spaces %s", (_name, text, codes) => {
    const { tree } = treeOf(text);
    expect(elements(tree, "code").map((c) => all(c).find((n) => n.type === "text")?.value)).toEqual(codes);
  });

  it("turns raw HTML into text, empties unsafe addresses and drops source positions", () => {
    const { tree } = treeOf(
      '<b onclick="x()">hi</b> [a](javascript:alert(1)) ![i](vbscript:x) [ok](/#/chat) <img src=x>',
    );
    const nodes = all(tree);
    expect(nodes.some((n) => n.type === "element" && n.tagName === "b")).toBe(false);
    expect(nodes.map((n) => (n.type === "text" ? n.value : "")).join("")).toContain('<b onclick="x()">');
    expect(elements(tree, "a").map((a) => a.properties.href)).toEqual(["", "/#/chat"]);
    expect(elements(tree, "img").map((i) => i.properties.src)).toEqual([""]);
    expect(nodes.filter((n) => n.position)).toEqual([]);
  });

  it.each([
    ["a block of raw HTML", "<div>\nfirst line\nsecond line\n</div>", ["<div>", "first line", "second line", "</div>"]],
    [
      "raw HTML running over a line break in a paragraph",
      'Some <span\ntitle="x">text</span>',
      ["Some <span", 'title="x">text</span>'],
    ],
  ])("keeps the line breaks of %s shown as text", (_name, text, lines) => {
    const { tree } = treeOf(text);
    const [p] = elements(tree, "p");
    const shown = p.children.map((n) => (n.type === "text" ? n.value : n.type === "element" ? `<${n.tagName}>` : ""));
    expect(
      shown
        .join("")
        .split("<br>")
        .map((l) => l.trim()),
    ).toEqual(lines);
  });

  it("weighs a tree by its boxes, a list item by two, a code block by ten and a diagram by a hundred more", () => {
    const weight = (text: string) => treeOf(text).weight;
    expect(weight("plain words")).toBe(1);
    expect(weight(items(3))).toBe(7);
    expect(weight(codeBlocks(1))).toBe(11);
    expect(weight(codeBlocks(1, "mermaid"))).toBe(110);
  });

  it("shows one block of a run as written when it alone cannot be drawn, and draws the others", () => {
    const run = ["# Before", quotes(300), "| a |\n|---|\n| 1 |", `${"- ".repeat(300)}deep`, "After.\n"].join("\n\n");
    const o = parseMarkdownTree(run);
    expect(o.parts.map((p) => p.text).join("")).toBe(run);
    expect(o.parts.map((p) => outcomeOf(p.outcome))).toEqual(["tree", "deep", "tree", "deep", "tree"]);
    expect(o.parts[1].text).toBe(`${quotes(300)}\n\n`);
    expect(o.definitions).toBe(false);
  });

  it.each([
    ["a link reference definition", "See [the guide].\n\n[the guide]: /#/settings", true],
    ["a footnote", "Said.[^1]\n\n[^1]: A note.", true],
    ["a definition inside a quote", "> [a]: /x", true],
    ["brackets and no definition", "[not a link] and [^nothing]", false],
  ])("says whether a text has %s", (_name, text, definitions) => {
    expect(parseMarkdownTree(text).definitions).toBe(definitions);
  });

  it("parses a text whole into parts at its top-level elements, each with its source", () => {
    const text = "Read [the guide] first.[^n]\n\n## Then\n\n[the guide]: /#/settings\n\nDone.\n\n[^n]: The note.\n";
    const o = parseMarkdownTree(text, { whole: true });
    expect(o.parts.map((p) => p.text).join("")).toBe(text);
    expect(o.parts.map((p) => p.text.split("\n")[0])).toEqual(["Read [the guide] first.[^n]", "## Then", "Done."]);
    const tree = drawnTree(o);
    expect(elements(tree, "a").map((a) => a.properties.href)).toEqual([
      "/#/settings",
      "#user-content-fn-n",
      "#user-content-fnref-n",
    ]);
    // the notes go with the last part
    expect(elements(drawnTree({ ...o, parts: o.parts.slice(-1) }), "section")).toHaveLength(1);
  });

  // A link reference's title (or address) is written once and copied into every link that uses it.
  const references = (attribute: string, uses: number) => `${attribute}\n\n${"[a] ".repeat(uses)}`;
  it.each([
    ["a 48 000-character title used 500 times", references(`[a]: / "${"t".repeat(48_000)}"`, 500), "size"],
    ["a 48 000-character address used 500 times", references(`[a]: /${"p".repeat(48_000)}`, 500), "size"],
    [
      "two images with 20 000 characters of alternative text each",
      `[i]: /x.png\n\n${`![${"alt ".repeat(5_000)}][i] `.repeat(2)}`,
      "tree",
    ],
    ["a short title used 500 times", references('[a]: / "the guide"', 500), "tree"],
  ])("weighs the text of attributes: %s", (_name, text, expected) => {
    // The links that use a definition are drawn from a parse of the whole text.
    const uses = parseMarkdownTree(text, { whole: true }).parts.at(-1)!;
    expect(outcomeOf(uses.outcome)).toBe(expected);
  });

  it("adds the text of its attributes to a tree's weight", () => {
    const weight = (text: string) => {
      const uses = parseMarkdownTree(text, { whole: true }).parts.at(-1)!;
      return "tree" in uses.outcome ? uses.outcome.weight : NaN;
    };
    const plain = weight(references('[a]: / "x"', 10));
    expect(weight(references(`[a]: / "${"x".repeat(1_000)}"`, 10))).toBeGreaterThanOrEqual(
      plain + 10_000 / ATTRIBUTE_CHARS_PER_WEIGHT - 1,
    );
  });
});
