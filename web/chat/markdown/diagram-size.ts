// What drawing a diagram will cost, read from its source before mermaid sees it: the nodes and
// the edges it lays out, and the work that the numbers of a source ask for rather than its
// statements (the days a gantt chart steps through, the rows of a packet). Mermaid's layout takes
// milliseconds per node and per edge on the main thread, so the count decides whether a diagram
// is drawn unasked. It is an estimate that errs on the high side: every statement counts at least
// once, a chain ("A --> B --> C") and a fan ("A & B --> C & D") count every edge they make, a node
// named twice may count twice, and what the source does not tell counts as too much.
import { ganttSize } from "./gantt-size";

export interface DiagramSize {
  /** The diagram's kind, as its first statement names it ("graph", "mindmap", "gantt"). */
  type: string;
  nodes: number;
  edges: number;
  /** Days that mermaid steps through one at a time: a gantt chart's, when it excludes dates. */
  days: number;
  /** Marks without layout of their own: a gantt chart's ticks at a chosen interval and its shaded excluded days. */
  marks: number;
}

/** A diagram's own settings (its directives and front matter, as mermaid reads them) that change how much is drawn. */
export interface DiagramSettings {
  packet?: { bitsPerRow?: number };
  gantt?: { tickInterval?: string; topAxis?: boolean };
}

// The link operators of the diagram types ("-->", "---", "-.->", "==>", "~~~", "->>", "-)",
// "<|--", "..|>", "||--o{", "}|..|{"): a core of dashes, dots or equals signs with its heads.
const LINK = /[<xo*|}{]*(?:[-=~]{2,}|\.{2,}|-\.+-?)[>xo*|{})]*|->>?|-\)|-x(?=\s|[A-Z])/g;
// Labels and texts, which hold no structure: quoted strings, a link's "|label|", and the text
// of a node's shape.
const LABELS = [/"[^"]*"/g, /(?<=[-=.>ox])\|[^|]*\|/g, /\[[^\]]*\]/g, /\([^)]*\)/g, /\{[^}]*\}/g];
// Diagram types whose nodes hang from one another by indentation: each node brings its edge.
const TREES = new Set(["mindmap", "treemap", "treemap-beta"]);
// Diagram types that lay out every word of a row as a block of its own; "space:N" is N blocks.
const BLOCKS = new Set(["block", "block-beta"]);
const GANTT = "gantt";
const PACKETS = new Set(["packet", "packet-beta"]);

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

function blockCount(statement: string): number {
  const words = statement.split(/\s+/).filter(Boolean);
  return Math.max(
    1,
    words.reduce((sum, word) => sum + Number(/^space:(\d+)$/.exec(word)?.[1] ?? 1), 0),
  );
}

/** Nodes and edges of a diagram of statements: links, chains, fans and single nodes. */
function graphSize(type: string, body: string[]): { nodes: number; edges: number } {
  const ids = new Set<string>();
  let single = 0;
  let edges = 0;
  for (const statement of body) {
    let unlabelled = statement.replace(/:::[\w-]+/g, "");
    for (const label of LABELS) unlabelled = unlabelled.replace(label, " ");
    // What follows a colon is a message or a relation's text.
    const bare = unlabelled.split(":")[0];
    const segments = bare.split(LINK).map((s) => s.trim());
    if (segments.length < 2) {
      single += BLOCKS.has(type) ? blockCount(unlabelled) : 1;
      continue;
    }
    // Each segment is one node or a fan of them ("A & B"); each link joins all of both sides.
    const fans = segments.map((s) => s.split("&").filter((part) => part.trim() !== ""));
    for (let i = 0; i + 1 < fans.length; i++) edges += Math.max(1, fans[i].length) * Math.max(1, fans[i + 1].length);
    for (const fan of fans) for (const part of fan) ids.add(idOf(part));
  }
  const nodes = ids.size + single;
  return { nodes, edges: TREES.has(type) ? edges + Math.max(0, nodes - 1) : edges };
}

// ---- packets ----
// A packet is drawn row by row of its bits: a field "0-9999999" is one statement and 312 500 rows.

const BITS_PER_ROW = 32;
// Mermaid stops adding rows past this many.
const PACKET_ROWS_LIMIT = 10_000;

/** The blocks a packet draws: one per row each field spans. */
function packetBlocks(body: string[], settings: DiagramSettings): number {
  const perRow = settings.packet?.bitsPerRow ?? BITS_PER_ROW;
  if (!Number.isInteger(perRow) || perRow < 1) return Infinity;
  let last = -1;
  let blocks = 0;
  for (const statement of body) {
    const range = /^(\d+)(?:\s*-\s*(\d+))?\s*:/.exec(statement);
    const bits = /^\+\s*(\d+)\s*:/.exec(statement);
    if (!range && !bits) {
      blocks += 1;
      continue;
    }
    const start = range ? Number(range[1]) : last + 1;
    const end = range ? Number(range[2] ?? range[1]) : start + Number(bits![1]) - 1;
    // Mermaid refuses the rest of the packet (and draws its error).
    if (end < start) break;
    blocks += Math.floor(end / perRow) - Math.floor(start / perRow) + 1;
    last = end;
  }
  return Math.min(blocks, PACKET_ROWS_LIMIT * (perRow + 2));
}

/** The diagram's kind, as its first statement names it. */
export function diagramType(source: string): string {
  return statements(source)[0]?.split(/\s+/)[0] ?? "";
}

export function diagramSize(source: string, settings: DiagramSettings = {}): DiagramSize {
  const [header = "", ...body] = statements(source);
  const type = header.split(/\s+/)[0] ?? "";
  if (PACKETS.has(type)) return { type, nodes: packetBlocks(body, settings), edges: 0, days: 0, marks: 0 };
  const { nodes, edges } = graphSize(type, body);
  if (type === GANTT) return { type, nodes, edges, ...ganttSize(body, settings) };
  return { type, nodes, edges, days: 0, marks: 0 };
}
