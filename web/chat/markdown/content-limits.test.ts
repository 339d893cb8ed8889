import { describe, expect, it } from "vitest";
import {
  drawsDiagramAutomatically,
  MAX_AUTO_DIAGRAM_ELEMENTS,
  MAX_AUTO_DIAGRAM_LENGTH,
  type DiagramReading,
} from "./content-limits";

describe("drawsDiagramAutomatically", () => {
  const sequence = (n: number) =>
    ["sequenceDiagram", ...Array.from({ length: n }, (_, i) => `  A->>B: message ${i}`)].join("\n");
  const flowchart = (nodes: number, edges: number) =>
    ["graph TD", ...Array.from({ length: edges }, (_, i) => `  N${i % nodes} --> N${(i * 7 + 3) % nodes}`)].join("\n");
  const mindmap = (n: number) =>
    ["mindmap", "  root((r))", ...Array.from({ length: n - 1 }, (_, i) => `    node ${i}`)].join("\n");
  it.each([
    ["a small diagram", "graph TD; A-->B", true],
    ["as many nodes and edges as allowed", sequence(MAX_AUTO_DIAGRAM_ELEMENTS - 2), true],
    ["one edge more", sequence(MAX_AUTO_DIAGRAM_ELEMENTS - 1), false],
    ["a 2 000-message sequence diagram", sequence(2000), false],
    ["a 20-node flowchart of 296 edges", flowchart(20, 296), false],
    ["a mindmap of 299 nodes", mindmap(299), false],
    ["a mindmap of 8 nodes", mindmap(8), true],
    ["a mindmap of 9 nodes, dearer to lay out than a flowchart", mindmap(9), false],
    ["a flowchart of 12 nodes and 12 edges", flowchart(12, 12), true],
    ["a flowchart of 12 nodes and 13 edges", flowchart(12, 13), false],
    ["every edge of a fan", "graph TD\n" + "  A & B & C & D & E & F & G --> H & I & J & K & L & M", false],
    ["a long source on few lines", `graph TD; A["${"x".repeat(MAX_AUTO_DIAGRAM_LENGTH)}"]`, false],
  ])("%s: %s", (_name, source, drawn) => {
    expect(drawsDiagramAutomatically(source)).toBe(drawn);
  });
});

// Short sources whose drawing held the page for seconds to a minute: their cost is in their numbers.
describe("diagrams whose cost is not their length", () => {
  const lines = (...l: string[]) => l.join("\n");
  const gantt = (...tasks: string[]) =>
    lines("gantt", "  dateFormat YYYY-MM-DD", "  excludes 2024-01-02", ...tasks.map((t) => `  ${t}`));
  const packet = (...fields: string[]) => lines("packet-beta", ...fields.map((f) => `  ${f}`));
  it.each([
    ["a gantt task of 1 000 000 days past an excluded date", gantt("Task :a, 2024-01-01, 1000000d"), false],
    ["a gantt task of 2 900 000 days", gantt("Task :a, 2024-01-01, 2900000d"), false],
    [
      "20 gantt tasks of 100 000 days",
      gantt(...Array.from({ length: 20 }, (_, i) => `Task ${i} :t${i}, 2024-01-01, 100000d`)),
      false,
    ],
    [
      "a gantt chart of a few weeks past an excluded date",
      gantt("Plan :p, 2024-01-01, 10d", "Build :after p, 14d"),
      true,
    ],
    ["a year's gantt task without excluded dates", lines("gantt", "  Task :a, 2024-01-01, 365d"), true],
    [
      "a year's gantt task past excluded weekends",
      lines("gantt", "  excludes weekends", "  Task :a, 2024-01-01, 365d"),
      true,
    ],
    ["three years of them", lines("gantt", "  excludes weekends", "  Task :a, 2024-01-01, 3y"), false],
    [
      "a gantt chart with a tick each day of a year",
      lines("gantt", "  tickInterval 1day", "  T :a, 2024-01-01, 365d"),
      false,
    ],
    ["a packet of 10 000 000 bits", packet('0-9999999: "payload"'), false],
    [
      "a TCP header",
      packet(
        '0-15: "Source Port"',
        '16-31: "Destination Port"',
        '32-63: "Sequence Number"',
        '64-95: "Ack"',
        '96-99: "Offset"',
        '100-111: "Flags"',
        '112-127: "Window"',
        '128-143: "Checksum"',
        '144-159: "Urgent"',
      ),
      true,
    ],
    ["a block diagram of a million spaces", lines("block-beta", "  a space:1000000 b"), false],
  ])("%s: %s", (_name, source, drawn) => {
    expect(drawsDiagramAutomatically(source)).toBe(drawn);
  });

  it.each([
    "xychart-beta\n  x-axis [a, b]\n  bar [1, 2]",
    "quadrantChart\n  A: [0.3, 0.6]",
    "sankey-beta\n  a,b,1",
    "requirementDiagram\n  requirement r {\n  id: 1\n  }",
    'C4Context\n  Person(a, "A")',
    "architecture-beta\n  service a(server)[A]",
    "radar-beta\n  axis a, b, c",
    "kanban\n  todo\n    a",
    'treemap-beta\n  "a": 1',
    "unknownKind\n  a",
  ])("keeps a kind whose work is not counted for its button, however small: %s", (source) => {
    expect(drawsDiagramAutomatically(source)).toBe(false);
  });

  // What mermaid read of the source: its kind, and the settings of its own directives.
  const read = (diagramType: string, config: DiagramReading["config"] = {}): DiagramReading => ({
    diagramType,
    config,
  });
  it.each([
    ["a flowchart read as one", "graph TD; A-->B", read("flowchart-v2"), true],
    ["a flowchart that mermaid reads as another kind", "graph TD; A[C4Container]-->B", read("c4"), false],
    ["a flowchart laid out by another engine", "graph TD; A-->B", read("flowchart-v2", { layout: "elk" }), false],
    ["a packet of 64 bits in rows of 32", packet('0-63: "a"'), read("packet"), true],
    ["the same in rows of one bit", packet('0-63: "a"'), read("packet", { packet: { bitsPerRow: 1 } }), false],
    [
      "a gantt chart's ticks set by its directive",
      lines("gantt", "  T :a, 2024-01-01, 365d"),
      read("gantt", { gantt: { tickInterval: "1day" } }),
      false,
    ],
  ])("%s", (_name, source, reading, drawn) => {
    expect(drawsDiagramAutomatically(source, reading)).toBe(drawn);
  });
});
