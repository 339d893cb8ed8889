// Links drawn inside a diagram (a `click … href` line, a link in a label) open as the Markdown
// view's own links do, never by navigating this page away.
import { defaultUrlTransform } from "react-markdown";
import { linkTarget } from "./link-target";

function linkAddress(anchor: Element): string {
  return anchor.getAttribute("href") ?? anchor.getAttributeNS("http://www.w3.org/1999/xlink", "href") ?? "";
}

/** Handles a click inside a diagram box; returns true when it was a link's. */
export function openDiagramLink(event: Pick<MouseEvent, "target" | "preventDefault" | "stopPropagation">): boolean {
  const target = event.target;
  const anchor = target instanceof Element ? target.closest("a") : null;
  if (!anchor) return false;
  event.preventDefault();
  event.stopPropagation();
  const address = defaultUrlTransform(linkAddress(anchor).trim());
  if (!address) return true;
  if (linkTarget(address, undefined) === "_self") window.location.assign(address);
  else window.open(address, "_blank", "noopener,noreferrer");
  return true;
}
