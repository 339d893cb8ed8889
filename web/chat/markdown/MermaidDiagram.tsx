// One diagram box: mermaid replaces its text with the drawing, at its default (strict) security level.
// A large source waits for a click on "Draw diagram": drawing it blocks the page for seconds.
import { useEffect, useRef, useState, type MouseEvent } from "react";
import { openImagePreview } from "../../shared/ui/image-preview";
import { drawsDiagramAutomatically } from "./content-limits";
import { openDiagramLink } from "./diagram-links";
import { loadMermaid } from "./load-mermaid";

export function MermaidDiagram({ code }: { code: string }) {
  const ref = useRef<HTMLDivElement>(null);
  const [requested, setRequested] = useState(false);
  const draw = requested || drawsDiagramAutomatically(code);

  useEffect(() => {
    const node = ref.current;
    if (!code || !node || !draw) return;
    let cancelled = false;
    loadMermaid()
      .then((mermaid) => {
        if (!cancelled) return mermaid.run({ nodes: [node], suppressErrors: true });
      })
      .catch((err: unknown) => console.error("[Mermaid]", err));
    return () => {
      cancelled = true;
    };
  }, [code, draw]);

  const showPreview = () => {
    const svg = ref.current?.querySelector("svg");
    if (!svg) return;
    const markup = new XMLSerializer().serializeToString(svg);
    const blob = new Blob([markup], { type: "image/svg+xml" });
    openImagePreview(URL.createObjectURL(blob));
  };

  // Capture: the link's own default action must never run.
  const onClickCapture = (e: MouseEvent<HTMLDivElement>) => {
    openDiagramLink(e);
  };

  if (!draw) {
    return (
      <div className="no-dark mermaid mermaid-waiting">
        <button type="button" className="mermaid-draw" onClick={() => setRequested(true)}>
          Draw diagram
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
    >
      {code}
    </div>
  );
}
