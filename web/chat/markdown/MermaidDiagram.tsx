// One diagram box: mermaid replaces its text with the drawing, at its default (strict) security
// level. Boxes are drawn one at a time in idle moments; a source too large to draw quickly waits
// for a click on its button, since drawing it blocks the page for seconds. One whose reading ran
// out of time (on a busy machine, say) is tried again after the others, a few times at most.
import { useEffect, useRef, useState, type MouseEvent } from "react";
import { Locale } from "../../shared/locales/locale";
import { openImagePreview } from "../../shared/ui/image-preview";
import { DIAGRAM_READING_ATTEMPTS, drawsDiagramAutomatically } from "./content-limits";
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
    const attempt = (tries: number) =>
      queueDiagram(
        async () => {
          const outcome = await drawDiagram(node, requested);
          if (abort.signal.aborted) return;
          if (outcome === "out-of-time" && tries < DIAGRAM_READING_ATTEMPTS) attempt(tries + 1);
          else if (outcome !== "drawn") setRefused(true);
        },
        abort.signal,
        requested,
      );
    attempt(1);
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
