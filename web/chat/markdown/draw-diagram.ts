// Draws one diagram box with mermaid, within the bounds for a diagram drawn unasked or asked for.
import { ASKED_DIAGRAM_LIMITS, AUTO_DIAGRAM_LIMITS, drawsDiagramAutomatically } from "./content-limits";
import { disarmDiagramLinks } from "./diagram-links";
import { idleMoment } from "./diagram-queue";
import { loadMermaid } from "./load-mermaid";

export type DrawOutcome = "drawn" | "over-bound";

const overBound = (error: unknown) =>
  /Edge limit exceeded|Maximum text size/i.test(String((error as { message?: unknown } | null)?.message ?? error));

/**
 * Mermaid replaces the box's text with the drawing (or with its own picture of a source it cannot
 * read). A diagram drawn unasked that mermaid finds over its bounds is left undrawn ("over-bound").
 */
export async function drawDiagram(box: HTMLElement, asked: boolean): Promise<DrawOutcome> {
  const source = box.textContent ?? "";
  // Each step in an idle moment of its own: loading mermaid, loading the diagram's kind and
  // reading the source, and the layout.
  const mermaid = await loadMermaid();
  await idleMoment();
  // Everything else stays at mermaid's defaults (security level "strict", no start on load); a
  // diagram's own directives cannot change these bounds.
  mermaid.initialize(asked ? ASKED_DIAGRAM_LIMITS : AUTO_DIAGRAM_LIMITS);
  try {
    // Its errors are the layout's to draw, below. What mermaid read (its kind, the source's own
    // settings) may show a diagram drawn unasked over its bounds.
    const reading = await mermaid.parse(source, { suppressErrors: true });
    if (!asked && reading && !drawsDiagramAutomatically(source, reading)) return "over-bound";
    await idleMoment();
    await mermaid.run({ nodes: [box], suppressErrors: false });
  } catch (error) {
    if (!asked && overBound(error)) return "over-bound";
    // Any other error is the source's: mermaid has drawn what it could, as with suppressed errors.
  }
  disarmDiagramLinks(box);
  return "drawn";
}
