// A drawn diagram as a picture of the size it was drawn at: mermaid sizes its drawing by the box
// (a width of 100% and a largest width), which a picture opened alone would stretch to its frame.
export function diagramPicture(svg: SVGSVGElement): Blob {
  const { width, height } = svg.getBoundingClientRect();
  const picture = svg.cloneNode(true) as SVGSVGElement;
  if (width > 0 && height > 0) {
    picture.setAttribute("width", String(Math.round(width)));
    picture.setAttribute("height", String(Math.round(height)));
    picture.style.removeProperty("max-width");
  }
  return new Blob([new XMLSerializer().serializeToString(picture)], { type: "image/svg+xml" });
}
