import type { Element, Nodes, Root } from "hast";
import { describe, expect, it } from "vitest";
import { ATTRIBUTE_CHARS_PER_WEIGHT, MAX_DRAW_WEIGHT, MAX_TREE_DEPTH } from "./content-limits";
import { parseMarkdownTree, type TreeOutcome } from "./markdown-tree";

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
// Past the depth bound, or so deep that the parser's recursion overflowed first (that depends on the stack).
const outcomeOf = (o: TreeOutcome) => ("tree" in o ? "tree" : o.plain === "size" ? "size" : "deep");

describe("parseMarkdownTree", () => {
  // Sizes at the bounds: a list weighs 1 and each item 2; a code block 10 and its code 1; a
  // diagram's code 100 more; a quote's text lies two below its innermost quote.
  it.each([
    [
      "an ordinary reply",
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
    ["a table of 5 200 cells", table(40, 130), "size"],
    ["as many list items as allowed", items(Math.floor((MAX_DRAW_WEIGHT - 1) / 2)), "tree"],
    ["one item more", items(Math.floor((MAX_DRAW_WEIGHT - 1) / 2) + 1), "size"],
    ["as many code blocks as allowed", codeBlocks(Math.floor(MAX_DRAW_WEIGHT / 11)), "tree"],
    ["one code block more", codeBlocks(Math.floor(MAX_DRAW_WEIGHT / 11) + 1), "size"],
    ["36 diagrams", codeBlocks(36, "mermaid"), "tree"],
    ["37 diagrams", codeBlocks(37, "mermaid"), "size"],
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
    expect(outcomeOf(parseMarkdownTree(text))).toBe(expected);
  });

  it("keeps the views' Markdown: hard breaks, tables, task lists, footnotes, literal addresses", () => {
    const o = parseMarkdownTree(
      "one\ntwo\n\n| a |\n|---|\n| 1 |\n\n- [x] done\n\nSee[^1] www.example.org\n\n[^1]: note\n\n~~gone~~",
    );
    if (!("tree" in o)) throw new Error(`plain: ${o.plain}`);
    expect(elements(o.tree, "br")).toHaveLength(1);
    expect(elements(o.tree, "td").map((td) => all(td).find((n) => n.type === "text")?.value)).toEqual(["1"]);
    expect(elements(o.tree, "input")[0].properties.checked).toBe(true);
    expect(elements(o.tree, "a").map((a) => a.properties.href)).toEqual([
      "#user-content-fn-1",
      "http://www.example.org",
      "#user-content-fnref-1",
    ]);
    expect(elements(o.tree, "del")).toHaveLength(1);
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
    const o = parseMarkdownTree(text);
    if (!("tree" in o)) throw new Error(`plain: ${o.plain}`);
    expect(elements(o.tree, "code").map((c) => all(c).find((n) => n.type === "text")?.value)).toEqual(codes);
  });

  it("turns raw HTML into text, empties unsafe addresses and drops source positions", () => {
    const o = parseMarkdownTree(
      '<b onclick="x()">hi</b> [a](javascript:alert(1)) ![i](vbscript:x) [ok](/#/chat) <img src=x>',
    );
    if (!("tree" in o)) throw new Error(`plain: ${o.plain}`);
    const nodes = all(o.tree);
    expect(nodes.some((n) => n.type === "element" && n.tagName === "b")).toBe(false);
    expect(nodes.map((n) => (n.type === "text" ? n.value : "")).join("")).toContain('<b onclick="x()">');
    expect(elements(o.tree, "a").map((a) => a.properties.href)).toEqual(["", "/#/chat"]);
    expect(elements(o.tree, "img").map((i) => i.properties.src)).toEqual([""]);
    expect(nodes.filter((n) => n.position)).toEqual([]);
  });

  it("weighs a tree by its boxes, a list item by two, a code block by ten and a diagram by a hundred more", () => {
    const weight = (text: string) => {
      const o = parseMarkdownTree(text);
      return "tree" in o ? o.weight : NaN;
    };
    expect(weight("plain words")).toBe(1);
    expect(weight(items(3))).toBe(7);
    expect(weight(codeBlocks(1))).toBe(11);
    expect(weight(codeBlocks(1, "mermaid"))).toBe(110);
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
    expect(outcomeOf(parseMarkdownTree(text))).toBe(expected);
  });

  it("adds the text of its attributes to a tree's weight", () => {
    const weight = (text: string) => {
      const o = parseMarkdownTree(text);
      return "tree" in o ? o.weight : NaN;
    };
    const plain = weight(references('[a]: / "x"', 10));
    expect(weight(references(`[a]: / "${"x".repeat(1_000)}"`, 10))).toBeGreaterThanOrEqual(
      plain + 10_000 / ATTRIBUTE_CHARS_PER_WEIGHT - 1,
    );
  });
});
