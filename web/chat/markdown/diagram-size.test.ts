import { describe, expect, it } from "vitest";
import { diagramSize } from "./diagram-size";

const lines = (...l: string[]) => l.join("\n");

describe("diagramSize", () => {
  it.each([
    ["a two-node flowchart", "graph TD; A-->B", { nodes: 2, edges: 1 }],
    [
      "labels and link texts",
      lines("flowchart LR", '  A["start --> here"] -->|yes -- no| B(done)', "  B -.-> C{ok?}", "  C ==> A"),
      { nodes: 3, edges: 3 },
    ],
    ["a chain on one line", "graph TD\n  A --> B --> C --> D", { nodes: 4, edges: 3 }],
    ["fans on both sides", "graph TD\n  A & B & C --> D & E & F", { nodes: 6, edges: 9 }],
    [
      "node declarations and styles",
      lines("graph TD", "  A[One]", "  B[Two]", "  A --- B", "  style A fill:#f9f", "  classDef x fill:#0f0"),
      { nodes: 6, edges: 1 },
    ],
    [
      "comments and directives",
      lines('%%{init: {"theme": "dark"}}%%', "graph TD", "  %% A --> B", "  A --> C"),
      { nodes: 2, edges: 1 },
    ],
    ["front matter", lines("---", "title: A --> B", "---", "graph TD", "  A --> C"), { nodes: 2, edges: 1 }],
    [
      "a sequence diagram",
      lines(
        "sequenceDiagram",
        "  participant A",
        "  A->>B: hi -- there",
        "  B-->>A: back",
        "  A-)B: async",
        "  Note over A: x",
      ),
      { nodes: 4, edges: 3 },
    ],
    [
      "a class diagram",
      lines("classDiagram", "  Animal <|-- Duck", "  Animal *-- Leg : has", "  Duck ..> Pond"),
      { nodes: 4, edges: 3 },
    ],
    [
      "an ER diagram",
      lines("erDiagram", "  CUSTOMER ||--o{ ORDER : places", "  ORDER }|..|{ ITEM : holds"),
      { nodes: 3, edges: 2 },
    ],
    [
      "a mindmap: each node hangs from another",
      lines("mindmap", "  root((r))", "    a", "    b", "      c"),
      { nodes: 4, edges: 3 },
    ],
    [
      "a block diagram counts every block of a row",
      lines("block-beta", "  columns 3", "  a b c d e f"),
      { nodes: 8, edges: 0 },
    ],
    [
      "a gantt chart counts its rows",
      lines(
        "gantt",
        "  dateFormat YYYY-MM-DD",
        "  section A",
        "  Task 1 :a1, 2024-01-01, 3d",
        "  Task 2 :after a1, 2d",
      ),
      { nodes: 4, edges: 0 },
    ],
    ["statements after semicolons", "graph TD; A-->B; B-->C; C-->A", { nodes: 3, edges: 3 }],
    ["an empty source", "", { nodes: 0, edges: 0 }],
  ])("%s", (_name, source, size) => {
    const { nodes, edges } = diagramSize(source);
    expect({ nodes, edges }).toEqual(size);
  });

  it("counts the 296 edges of a 20-node flowchart that froze the page", () => {
    const source = ["graph TD", ...Array.from({ length: 296 }, (_, i) => `  N${i % 20} --> N${(i * 7 + 3) % 20}`)].join(
      "\n",
    );
    expect(diagramSize(source)).toEqual({ type: "graph", nodes: 20, edges: 296, days: 0, marks: 0 });
  });

  it("counts each space of a block diagram as the block it is", () => {
    expect(diagramSize(lines("block-beta", "  columns 3", "  a space:1000000 b")).nodes).toBeGreaterThanOrEqual(
      1_000_002,
    );
  });
});

// Counts that err on the high side: at least the work mermaid does, and not far past it where
// the source tells it.
describe("the work a gantt chart's numbers ask for", () => {
  const gantt = (...l: string[]) => lines("gantt", "  dateFormat YYYY-MM-DD", ...l.map((x) => `  ${x}`));
  it.each([
    ["no excluded dates: no day is stepped through, however long", gantt("T :a, 2024-01-01, 1000000d"), [0, 0], [0, 0]],
    [
      "an excluded date: every day of the task",
      gantt("excludes 2024-01-02", "T :a, 2024-01-01, 1000000d"),
      [1_000_000, 0],
      [1_000_100, 0],
    ],
    [
      "20 tasks of 100 000 days",
      gantt("excludes 2024-01-02", ...Array.from({ length: 20 }, (_, i) => `T${i} :t${i}, 2024-01-01, 100000d`)),
      [2_000_000, 0],
      [2_001_000, 0],
    ],
    [
      "excluded weekends: the days the end moves past them, and the chart's span shaded run by run",
      gantt("excludes weekends", "Plan :p, 2024-01-01, 10d", "Build :after p, 10d"),
      [57, 4],
      [80, 12],
    ],
    [
      "a task ending on a date of its own is not stepped through; the span is still shaded",
      gantt("excludes weekends", "Q1 :q, 2024-01-01, 2024-03-31"),
      [91, 13],
      [95, 16],
    ],
    [
      "a task after one written later: every task compiled again until both are",
      gantt("excludes 2024-01-02", "A :a, after b, 100d", "B :b, 2024-01-01, 100d"),
      [504, 1],
      [520, 1],
    ],
    ["a duration in months or years", gantt("excludes sunday", "T :a, 2024-01-01, 3y"), [2557, 182], [2700, 200]],
    [
      "a span of more than six years is not shaded",
      gantt("excludes weekends", "T :a, 2024-01-01, 2031-01-01"),
      [0, 0],
      [0, 0],
    ],
    [
      "ticks at a chosen interval, on both axes",
      gantt("tickInterval 1day", "topAxis", "T :a, 2024-01-01, 100d"),
      [0, 200],
      [0, 202],
    ],
    [
      "ticks past mermaid's own bound fall back to its default axis",
      gantt("tickInterval 1millisecond", "T :a, 2024-01-01, 100d"),
      [0, 0],
      [0, 0],
    ],
  ])("%s", (_name, source, [minDays, minMarks], [maxDays, maxMarks]) => {
    const { days, marks } = diagramSize(source);
    expect(days).toBeGreaterThanOrEqual(minDays);
    expect(days).toBeLessThanOrEqual(maxDays);
    expect(marks).toBeGreaterThanOrEqual(minMarks);
    expect(marks).toBeLessThanOrEqual(maxMarks);
  });

  it.each([
    [
      "a date in another format",
      lines("gantt", "  dateFormat DD-MM-YYYY", "  excludes weekends", "  T :a, 01-01-2024, 01-01-9999"),
    ],
    [
      "a task until one that is not there",
      lines("gantt", "  excludes 2024-01-02", "  T :a, 2024-01-01, until nowhere"),
    ],
    ["a task after one that is not there", lines("gantt", "  tickInterval 1day", "  T :a, after nowhere, 5d")],
  ])("counts what it cannot read as too much: %s", (_name, source) => {
    const { days, marks } = diagramSize(source);
    expect(days + marks).toBeGreaterThanOrEqual(10_000);
  });

  it("steps through a task of a known duration whatever its start", () => {
    const { days } = diagramSize(
      lines("gantt", "  dateFormat DD-MM-YYYY", "  excludes 2024-01-02", "  T :a, 01-01-2024, 10d"),
    );
    // its own days, and the chart's span shaded (unknown here, so at its longest)
    expect(days).toBeGreaterThanOrEqual(10);
    expect(days).toBeLessThanOrEqual(12 + 6 * 366 + 1);
  });

  it("takes a chart's ticks from its own settings", () => {
    const source = lines("gantt", "  T :a, 2024-01-01, 100d");
    expect(diagramSize(source).marks).toBe(0);
    expect(diagramSize(source, { gantt: { tickInterval: "1day" } }).marks).toBeGreaterThanOrEqual(100);
  });
});

describe("the blocks a packet draws", () => {
  const packet = (...l: string[]) => lines("packet-beta", ...l.map((x) => `  ${x}`));
  it.each([
    ["one field of 10 000 000 bits, a row of 32 at a time", packet('0-9999999: "payload"'), {}, 312_500],
    ["fields within rows", packet('0-15: "a"', '16-31: "b"', '32-63: "c"'), {}, 3],
    ["a field across rows is drawn once in each", packet('0-7: "a"', '8-71: "b"'), {}, 4],
    ["fields given by their bits", packet('+16: "a"', '+16: "b"', '+64: "c"'), {}, 4],
    ["a row of 8 bits", packet('0-63: "a"'), { packet: { bitsPerRow: 8 } }, 8],
    ["a row of no bits", packet('0-7: "a"'), { packet: { bitsPerRow: 0 } }, Infinity],
  ])("%s", (_name, source, settings, blocks) => {
    expect(diagramSize(source, settings).nodes).toBe(blocks);
  });
});
