import { describe, expect, it } from "vitest";
import { drawsDiagramAutomatically, MAX_AUTO_DIAGRAM_ELEMENTS, MAX_AUTO_DIAGRAM_LENGTH } from "./content-limits";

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
