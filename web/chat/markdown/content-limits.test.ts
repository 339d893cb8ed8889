import { describe, expect, it } from "vitest";
import {
  drawsDiagramAutomatically,
  lineNesting,
  MAX_AUTO_DIAGRAM_LENGTH,
  MAX_AUTO_DIAGRAM_LINES,
  MAX_BLOCK_NESTING,
  MAX_MARKDOWN_LENGTH,
  MAX_TABLE_PIPES,
  plainTextReason,
} from "./content-limits";

const nestedList = (depth: number) => Array.from({ length: depth }, (_, i) => `${"  ".repeat(i)}- item ${i}`).join("\n");
const table = (cols: number, rows: number) =>
  [`|${" h |".repeat(cols)}`, `|${"---|".repeat(cols)}`, ...Array.from({ length: rows }, () => `|${" x |".repeat(cols)}`)].join("\n");

describe("plainTextReason", () => {
  it.each([
    ["an ordinary reply", "# Title\n\nSome **bold** text.\n\n- a\n  - b\n    - c\n\n> quoted\n> > twice", null],
    ["a list nested as deep as allowed", nestedList(MAX_BLOCK_NESTING), null],
    ["a list nested one deeper", nestedList(MAX_BLOCK_NESTING + 2), "nesting"],
    ["a 2 000-deep nested list", nestedList(2000), "length"],
    ["a 5 000-deep blockquote", `${">".repeat(5000)} deep`, "nesting"],
    ["spaced quote markers", `${"> ".repeat(40)}deep`, "nesting"],
    ["ordered list markers", `${"1. ".repeat(40)}deep`, "nesting"],
    ["a text as long as allowed", "a".repeat(MAX_MARKDOWN_LENGTH), null],
    ["a 1 MB line without spaces", "x".repeat(1_000_000), "length"],
    ["a small table", table(5, 20), null],
    ["a table of many cells within the length", table(40, 130), "table"],
    ["a 300 x 1 000 table", table(300, 1000), "length"],
  ])("%s: %s", (_name, text, reason) => {
    expect(plainTextReason(text)).toBe(reason);
  });

  it("does not count indentation and pipes inside fenced code", () => {
    const code = ["```python", ...Array.from({ length: 30 }, (_, i) => `${" ".repeat(4 * i)}x = a | b`), "```"].join("\n");
    expect(plainTextReason(`Deep code:\n\n${code}\n\nafter`)).toBeNull();
    const pipes = ["~~~sh", ...Array.from({ length: MAX_TABLE_PIPES }, () => "a | b"), "~~~"].join("\n");
    expect(pipes.length).toBeLessThan(MAX_MARKDOWN_LENGTH);
    expect(plainTextReason(pipes)).toBeNull();
  });

  it("counts again after a fence closes, and an unclosed fence runs to the end", () => {
    expect(plainTextReason(`\`\`\`\ncode\n\`\`\`\n${">".repeat(50)} x`)).toBe("nesting");
    expect(plainTextReason(`\`\`\`\ncode\n${">".repeat(50)} x`)).toBeNull();
  });
});

describe("lineNesting", () => {
  it.each([
    ["plain text", 0],
    ["- item", 1],
    ["    - item", 3],
    ["> > - item", 4],
    ["-not a marker", 0],
    ["12. item", 1],
    ["2024 was a year", 0],
  ])("%j nests %i", (line, depth) => {
    expect(lineNesting(line)).toBe(depth);
  });
});

describe("drawsDiagramAutomatically", () => {
  const sequence = (n: number) => ["sequenceDiagram", ...Array.from({ length: n }, (_, i) => `  A->>B: message ${i}`)].join("\n");
  it.each([
    ["a small diagram", "graph TD; A-->B", true],
    ["as many lines as allowed", sequence(MAX_AUTO_DIAGRAM_LINES - 1), true],
    ["one line more", sequence(MAX_AUTO_DIAGRAM_LINES), false],
    ["a 2 000-message sequence diagram", sequence(2000), false],
    ["a long source on few lines", `graph TD; A["${"x".repeat(MAX_AUTO_DIAGRAM_LENGTH)}"]`, false],
  ])("%s: %s", (_name, source, drawn) => {
    expect(drawsDiagramAutomatically(source)).toBe(drawn);
  });
});
