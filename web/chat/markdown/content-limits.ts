// Limits on what is drawn without being asked. The parser's time budget is in tree-parser.
import { diagramSize, type DiagramSettings } from "./diagram-size";

/** Longer texts (UTF-16 code units) are shown as plain text, without a parse. */
export const MAX_MARKDOWN_LENGTH = 300_000;

/**
 * Bounds on each block of a text drawn as Markdown (a run of top-level blocks, see block-split),
 * so that drawing any block is bounded too, and a text's drawing is bounded by its length: the
 * boxes the page lays out, and the tree's depth. An element weighs one box; a list item two (its
 * marker makes it the dearest box to lay out), a code block ten and a diagram a hundred (they
 * bring a component, timers and a drawing). Texts sit between elements, a few per element at
 * most. A table counts the cells it lays out before it is made: a row short of the head is
 * filled up to the head's width, so a short text can ask for millions of them.
 */
export const MAX_BLOCK_WEIGHT = 20_000;
/** A text parsed whole (it has link references or footnotes) is bounded as a whole too. */
export const MAX_WHOLE_WEIGHT = 200_000;
export const MAX_TREE_DEPTH = 128;
export const LIST_ITEM_WEIGHT = 2;
export const CODE_BLOCK_WEIGHT = 10;
export const DIAGRAM_WEIGHT = 100;
/**
 * The text of attributes (addresses, titles, alternative texts) weighs one box per this many
 * characters: a link reference's title is written once but copied into every link that uses it,
 * and every copy is carried from the parser's thread and held by the page.
 */
export const ATTRIBUTE_CHARS_PER_WEIGHT = 100;
/**
 * Diagrams drawn without being asked: mermaid lays a diagram out in one task on the main thread,
 * at milliseconds per node and per edge, so only a short source of few nodes and edges (counted
 * by `diagramSize`) is drawn unasked; any other waits for a click on "Draw diagram". Only the
 * kinds below are drawn unasked, those whose work the count follows; each with what one of its
 * nodes or edges costs against a flowchart's (class, entity and mindmap diagrams half as much
 * again, a packet's blocks half as much), and the kinds mermaid may read it as. Every other kind
 * waits to be asked.
 */
export const MAX_AUTO_DIAGRAM_LENGTH = 5_000;
export const MAX_AUTO_DIAGRAM_ELEMENTS = 24;
export const AUTO_DIAGRAM_KINDS: Readonly<Record<string, { cost: number; detected: readonly string[] }>> = {
  graph: { cost: 1, detected: ["flowchart", "flowchart-v2"] },
  flowchart: { cost: 1, detected: ["flowchart-v2"] },
  sequenceDiagram: { cost: 1, detected: ["sequence"] },
  stateDiagram: { cost: 1, detected: ["state", "stateDiagram"] },
  "stateDiagram-v2": { cost: 1, detected: ["stateDiagram"] },
  classDiagram: { cost: 1.5, detected: ["class", "classDiagram"] },
  "classDiagram-v2": { cost: 1.5, detected: ["classDiagram"] },
  erDiagram: { cost: 1.5, detected: ["er"] },
  mindmap: { cost: 1.5, detected: ["mindmap"] },
  gantt: { cost: 1, detected: ["gantt"] },
  pie: { cost: 1, detected: ["pie"] },
  journey: { cost: 1, detected: ["journey"] },
  timeline: { cost: 1, detected: ["timeline"] },
  gitGraph: { cost: 1, detected: ["gitGraph"] },
  block: { cost: 1, detected: ["block"] },
  "block-beta": { cost: 1, detected: ["block"] },
  packet: { cost: 0.5, detected: ["packet"] },
  "packet-beta": { cost: 0.5, detected: ["packet"] },
};
/**
 * Days a gantt chart drawn unasked may step through one at a time (it does so for each day of a
 * task when dates are excluded, at about 25 µs a day), and what a mark without layout of its own
 * (an axis tick, a shaded run of excluded days) costs against a node.
 */
export const MAX_AUTO_DIAGRAM_DAYS = 2_000;
export const MARK_COST = 0.1;
/**
 * A diagram drawn unasked is first read in a worker, where mermaid's reading of the source and its
 * own work on what it read (a gantt chart's dates) run without a DOM and can be ended: past this
 * time the reading is ended and tried again later, and after that many tries the diagram waits
 * for its button. The page does the same work again when it lays the diagram out.
 */
export const DIAGRAM_READING_BUDGET_MS = 200;
export const DIAGRAM_READING_ATTEMPTS = 3;

/** Mermaid's own bounds, which it checks before laying a diagram out: for one drawn unasked, and for one the user asked for. */
export const AUTO_DIAGRAM_LIMITS = { maxTextSize: MAX_AUTO_DIAGRAM_LENGTH, maxEdges: MAX_AUTO_DIAGRAM_ELEMENTS };
export const ASKED_DIAGRAM_LIMITS = { maxTextSize: 50_000, maxEdges: 500 };

/** How mermaid read a diagram: its kind, and the settings of its own directives and front matter. */
export interface DiagramReading {
  diagramType: string;
  config?: DiagramSettings & { layout?: string };
}

/**
 * Whether a diagram source is small enough to be drawn without being asked; with mermaid's
 * reading of it, whether the kind mermaid found and the settings the source gave itself keep it so.
 */
export function drawsDiagramAutomatically(source: string, reading?: DiagramReading): boolean {
  if (source.length > MAX_AUTO_DIAGRAM_LENGTH) return false;
  const config = reading?.config ?? {};
  const { type, nodes, edges, days, marks } = diagramSize(source, config);
  const kind = Object.hasOwn(AUTO_DIAGRAM_KINDS, type) ? AUTO_DIAGRAM_KINDS[type] : undefined;
  if (!kind) return false;
  if (reading && (!kind.detected.includes(reading.diagramType) || (config.layout ?? "dagre") !== "dagre")) return false;
  return (nodes + edges) * kind.cost + marks * MARK_COST <= MAX_AUTO_DIAGRAM_ELEMENTS && days <= MAX_AUTO_DIAGRAM_DAYS;
}
