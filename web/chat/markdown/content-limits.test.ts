import { describe, expect, it } from "vitest";
import { drawsDiagramAutomatically, MAX_AUTO_DIAGRAM_LENGTH, MAX_AUTO_DIAGRAM_LINES } from "./content-limits";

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
