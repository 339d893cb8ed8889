// Draws one diagram box with mermaid, within the bounds for a diagram drawn unasked or asked for.
import type { Mermaid } from "mermaid";
import {
  ASKED_DIAGRAM_LIMITS,
  AUTO_DIAGRAM_LIMITS,
  DIAGRAM_READING_BUDGET_MS,
  drawsDiagramAutomatically,
  type DiagramReading,
} from "./content-limits";
import { disarmDiagramLinks } from "./diagram-links";
import { idleMoment } from "./diagram-queue";
import { DiagramReader } from "./diagram-reader";
import { diagramType } from "./diagram-size";
import { createDiagramWorker } from "./diagram-worker";
import { loadMermaid } from "./load-mermaid";

/** Drawn; left undrawn over the bounds of a diagram drawn unasked; or its reading ran out of time (it may be tried again). */
export type DrawOutcome = "drawn" | "over-bound" | "out-of-time";

// Browser tests make the worker's readings run long, to see them ended.
const stallMs =
  import.meta.env.VITE_BROWSER_TEST_HOOKS === "1"
    ? () => (globalThis as { __diagramStallMs?: number }).__diagramStallMs ?? 0
    : undefined;
const reader = new DiagramReader({
  createWorker: createDiagramWorker,
  readBudgetMs: DIAGRAM_READING_BUDGET_MS,
  stallMs,
});

const overBound = (error: unknown) =>
  /Edge limit exceeded|Maximum text size/i.test(String((error as { message?: unknown } | null)?.message ?? error));

/** Mermaid's reading of the source on this thread: its kind and settings, or null for a source it cannot read. */
async function readHere(mermaid: Mermaid, source: string): Promise<DiagramReading | null> {
  return (await mermaid.parse(source, { suppressErrors: true })) || null;
}

/**
 * Mermaid replaces the box's text with the drawing (or with its own picture of a source it cannot
 * read). A diagram drawn unasked is read in the reader's worker first; one that mermaid reads as
 * over its bounds, or whose reading runs out of time, is left undrawn.
 */
export async function drawDiagram(box: HTMLElement, asked: boolean): Promise<DrawOutcome> {
  const source = box.textContent ?? "";
  let reading: DiagramReading | null = null;
  if (!asked) {
    const outcome = await reader.read(source, diagramType(source));
    if ("ended" in outcome) return outcome.ended === "time" ? "out-of-time" : "over-bound";
    if ("read" in outcome) reading = outcome.read;
  }
  // Each step in an idle moment of its own: loading mermaid, loading the diagram's kind and
  // reading the source (where the worker could not), and the layout.
  const mermaid = await loadMermaid();
  await idleMoment();
  // Everything else stays at mermaid's defaults (security level "strict", no start on load); a
  // diagram's own directives cannot change these bounds.
  mermaid.initialize(asked ? ASKED_DIAGRAM_LIMITS : AUTO_DIAGRAM_LIMITS);
  try {
    if (reading) {
      if (!drawsDiagramAutomatically(source, reading)) return "over-bound";
      // The kind's code alone, read from its name.
      await mermaid.parse(diagramType(source), { suppressErrors: true });
    } else {
      // Its errors are the layout's to draw, below.
      const here = await readHere(mermaid, source);
      if (!asked && here && !drawsDiagramAutomatically(source, here)) return "over-bound";
    }
    await idleMoment();
    await mermaid.run({ nodes: [box], suppressErrors: false });
  } catch (error) {
    if (!asked && overBound(error)) return "over-bound";
    // Any other error is the source's: mermaid has drawn what it could, as with suppressed errors.
  }
  disarmDiagramLinks(box);
  return "drawn";
}
