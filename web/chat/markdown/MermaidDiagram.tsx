// One diagram box: mermaid replaces its text with the drawing, at its default (strict) security level.
import { useEffect, useRef } from "react";
import { openImagePreview } from "../../app/ui/image-preview";
import { loadMermaid } from "./load-mermaid";

export function MermaidDiagram({ code }: { code: string }) {
  const ref = useRef<HTMLDivElement>(null);

  useEffect(() => {
    const node = ref.current;
    if (!code || !node) return;
    let cancelled = false;
    loadMermaid()
      .then((mermaid) => {
        if (!cancelled) return mermaid.run({ nodes: [node], suppressErrors: true });
      })
      .catch((err: unknown) => console.error("[Mermaid]", err));
    return () => {
      cancelled = true;
    };
  }, [code]);

  const showPreview = () => {
    const svg = ref.current?.querySelector("svg");
    if (!svg) return;
    const markup = new XMLSerializer().serializeToString(svg);
    const blob = new Blob([markup], { type: "image/svg+xml" });
    openImagePreview(URL.createObjectURL(blob));
  };

  return (
    <div className="no-dark mermaid" style={{ cursor: "pointer", overflow: "auto" }} ref={ref} onClick={showPreview}>
      {code}
    </div>
  );
}
