// A link to a place in its own message (a footnote and its way back) scrolls to that place. The
// page's address stays as it is, and the place is looked for in the same message only: every
// message names its footnotes alike.
import type { MouseEvent } from "react";

export function followInMessageLink(event: MouseEvent<HTMLAnchorElement>): void {
  const href = event.currentTarget.getAttribute("href");
  if (!href?.startsWith("#")) return;
  event.preventDefault();
  let id: string;
  try {
    id = decodeURIComponent(href.slice(1));
  } catch {
    return;
  }
  const message = event.currentTarget.closest(".markdown-body");
  const place = [...(message?.querySelectorAll("[id]") ?? [])].find((el) => el.id === id);
  place?.scrollIntoView({ block: "center" });
}
