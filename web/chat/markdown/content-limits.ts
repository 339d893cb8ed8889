// Limits on what is drawn without being asked. The parser's time budget is in tree-parser.
import { diagramSize } from "./diagram-size";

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
 * by `diagramSize`) is drawn unasked; any other waits for a click on "Draw diagram". Class, entity
 * and mindmap diagrams cost half as much again per node and edge as a flowchart.
 */
export const MAX_AUTO_DIAGRAM_LENGTH = 5_000;
export const MAX_AUTO_DIAGRAM_ELEMENTS = 24;
const DEARER_KINDS = new Set(["classDiagram", "classDiagram-v2", "erDiagram", "mindmap"]);
const DEARER_COST = 1.5;

/** Mermaid's own bounds, which it checks before laying a diagram out: for one drawn unasked, and for one the user asked for. */
export const AUTO_DIAGRAM_LIMITS = { maxTextSize: MAX_AUTO_DIAGRAM_LENGTH, maxEdges: MAX_AUTO_DIAGRAM_ELEMENTS };
export const ASKED_DIAGRAM_LIMITS = { maxTextSize: 50_000, maxEdges: 500 };

/** Whether a diagram source is small enough to be drawn without being asked. */
export function drawsDiagramAutomatically(source: string): boolean {
  if (source.length > MAX_AUTO_DIAGRAM_LENGTH) return false;
  const { type, nodes, edges } = diagramSize(source);
  return (nodes + edges) * (DEARER_KINDS.has(type) ? DEARER_COST : 1) <= MAX_AUTO_DIAGRAM_ELEMENTS;
}
