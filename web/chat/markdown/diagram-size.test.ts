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
    expect(diagramSize(source)).toEqual({ type: "graph", nodes: 20, edges: 296 });
  });
});
