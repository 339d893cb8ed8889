// What drawing a diagram will cost, read from its source before mermaid sees it: the nodes and
// the edges it lays out. Mermaid's layout takes milliseconds per node and per edge on the main
// thread, so the count decides whether a diagram is drawn unasked. It is an estimate that errs
// on the high side: every statement counts at least once, a chain ("A --> B --> C") and a fan
// ("A & B --> C & D") count every edge they make, and a node named twice may count twice.

export interface DiagramSize {
  /** The diagram's kind, as its first statement names it ("graph", "mindmap", "classDiagram"). */
  type: string;
  nodes: number;
  edges: number;
}

// The link operators of the diagram types ("-->", "---", "-.->", "==>", "~~~", "->>", "-)",
// "<|--", "..|>", "||--o{", "}|..|{"): a core of dashes, dots or equals signs with its heads.
const LINK = /[<xo*|}{]*(?:[-=~]{2,}|\.{2,}|-\.+-?)[>xo*|{})]*|->>?|-\)|-x(?=\s|[A-Z])/g;
// Labels and texts, which hold no structure: quoted strings, a link's "|label|", and the text
// of a node's shape.
const LABELS = [/"[^"]*"/g, /(?<=[-=.>ox])\|[^|]*\|/g, /\[[^\]]*\]/g, /\([^)]*\)/g, /\{[^}]*\}/g];
// Diagram types whose nodes hang from one another by indentation: each node brings its edge.
const TREES = new Set(["mindmap", "treemap", "treemap-beta"]);
// Diagram types that lay out every word of a row as a block of its own.
const BLOCKS = new Set(["block", "block-beta"]);

/** The source without front matter, directives and comments, cut into statements. */
function statements(source: string): string[] {
  let lines = source.split(/\r?\n|\r/);
  const first = lines.findIndex((l) => l.trim() !== "");
  if (first >= 0 && lines[first].trim() === "---") {
    const end = lines.findIndex((l, i) => i > first && l.trim() === "---");
    lines = end > first ? lines.slice(end + 1) : [];
  }
  return lines
    .filter((l) => !l.trim().startsWith("%%"))
    .flatMap((l) => l.split(";"))
    .map((s) => s.trim())
    .filter(Boolean);
}

const idOf = (segment: string) => segment.trim().split(/\s+/)[0] ?? "";

export function diagramSize(source: string): DiagramSize {
  const [header = "", ...body] = statements(source);
  const type = header.split(/\s+/)[0] ?? "";
  const ids = new Set<string>();
  let single = 0;
  let edges = 0;
  for (const statement of body) {
    let bare = statement.replace(/:::[\w-]+/g, "");
    for (const label of LABELS) bare = bare.replace(label, " ");
    // What follows a colon is a message or a relation's text.
    bare = bare.split(":")[0];
    const segments = bare.split(LINK).map((s) => s.trim());
    if (segments.length < 2) {
      single += BLOCKS.has(type) ? Math.max(1, bare.split(/\s+/).filter(Boolean).length) : 1;
      continue;
    }
    // Each segment is one node or a fan of them ("A & B"); each link joins all of both sides.
    const fans = segments.map((s) => s.split("&").filter((part) => part.trim() !== ""));
    for (let i = 0; i + 1 < fans.length; i++) edges += Math.max(1, fans[i].length) * Math.max(1, fans[i + 1].length);
    for (const fan of fans) for (const part of fan) ids.add(idOf(part));
  }
  const nodes = ids.size + single;
  return { type, nodes, edges: TREES.has(type) ? edges + Math.max(0, nodes - 1) : edges };
}
