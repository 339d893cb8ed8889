// Links drawn inside a diagram (a `click … href` line, a link in a label) open as the Markdown
// view's own links do, never by navigating this page away. Once drawn, they keep their address
// in a data attribute instead of `href`: an anchor without one is no link to the webview, so its
// own ways of following links (a middle click, "Open Link" in its menu) find nothing to open.
import type { KeyboardEvent as ReactKeyboardEvent } from "react";
import { defaultUrlTransform } from "react-markdown";
import { linkTarget } from "./link-target";

const XLINK = "http://www.w3.org/1999/xlink";
export const DIAGRAM_LINK_ATTRIBUTE = "data-diagram-href";

function linkAddress(anchor: Element): string {
  return (
    anchor.getAttribute(DIAGRAM_LINK_ATTRIBUTE) ??
    anchor.getAttribute("href") ??
    anchor.getAttributeNS(XLINK, "href") ??
    ""
  );
}

/** Takes the addresses out of the links mermaid drew into `box`; a click or Enter still opens them. */
export function disarmDiagramLinks(box: Element): void {
  for (const anchor of box.querySelectorAll("a")) {
    const address = linkAddress(anchor);
    anchor.removeAttribute("href");
    anchor.removeAttributeNS(XLINK, "href");
    anchor.removeAttribute("target");
    anchor.setAttribute(DIAGRAM_LINK_ATTRIBUTE, address);
    anchor.setAttribute("role", "link");
    anchor.setAttribute("tabindex", "0");
  }
}

function open(anchor: Element): void {
  const address = defaultUrlTransform(linkAddress(anchor).trim());
  if (!address) return;
  if (linkTarget(address, undefined) === "_self") window.location.assign(address);
  else window.open(address, "_blank", "noopener,noreferrer");
}

/** Handles a click inside a diagram box; returns true when it was a link's. */
export function openDiagramLink(event: Pick<MouseEvent, "target" | "preventDefault" | "stopPropagation">): boolean {
  const target = event.target;
  const anchor = target instanceof Element ? target.closest("a") : null;
  if (!anchor) return false;
  event.preventDefault();
  event.stopPropagation();
  open(anchor);
  return true;
}

/** Enter on a focused diagram link opens it, as a click does. */
export function openDiagramLinkByKey(event: ReactKeyboardEvent<Element>): void {
  if (event.key !== "Enter" || !(event.target instanceof Element) || event.target.tagName.toLowerCase() !== "a") return;
  event.preventDefault();
  open(event.target);
}
