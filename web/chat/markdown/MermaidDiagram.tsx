// One diagram box: mermaid replaces its text with the drawing, at its default (strict) security
// level. Boxes are drawn one at a time in idle moments; a source too large to draw quickly waits
// for a click on its button, since drawing it blocks the page for seconds.
import { useEffect, useRef, useState, type MouseEvent } from "react";
import { Locale } from "../../shared/locales/locale";
import { openImagePreview } from "../../shared/ui/image-preview";
import { drawsDiagramAutomatically } from "./content-limits";
import { openDiagramLink, openDiagramLinkByKey } from "./diagram-links";
import { diagramPicture } from "./diagram-picture";
import { queueDiagram } from "./diagram-queue";
import { drawDiagram } from "./draw-diagram";

export function MermaidDiagram({ code }: { code: string }) {
  const ref = useRef<HTMLDivElement>(null);
  const [requested, setRequested] = useState(false);
  // Mermaid itself found the source over the bounds of a diagram drawn unasked.
  const [refused, setRefused] = useState(false);
  const draw = requested || (!refused && drawsDiagramAutomatically(code));

  useEffect(() => {
    const node = ref.current;
    if (!code || !node || !draw) return;
    const abort = new AbortController();
    queueDiagram(
      async () => {
        const outcome = await drawDiagram(node, requested);
        if (outcome === "over-bound" && !abort.signal.aborted) setRefused(true);
      },
      abort.signal,
      requested,
    );
    return () => abort.abort();
  }, [code, draw, requested]);

  const showPreview = () => {
    const svg = ref.current?.querySelector("svg");
    if (!svg) return;
    openImagePreview(URL.createObjectURL(diagramPicture(svg)));
  };

  // Capture: the link's own default action must never run.
  const onClickCapture = (e: MouseEvent<HTMLDivElement>) => {
    openDiagramLink(e);
  };

  if (!draw) {
    return (
      <div className="no-dark mermaid mermaid-waiting">
        <button type="button" className="mermaid-draw" onClick={() => setRequested(true)}>
          {Locale.Labels.DrawDiagram}
        </button>
      </div>
    );
  }
  return (
    <div
      className="no-dark mermaid"
      style={{ cursor: "pointer", overflow: "auto" }}
      ref={ref}
      onClick={showPreview}
      onClickCapture={onClickCapture}
      onKeyDown={openDiagramLinkByKey}
    >
      {code}
    </div>
  );
}
