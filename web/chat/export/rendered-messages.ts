// Reads the share renderer's drawn messages back: plain text for the user's, HTML for the rest.

export interface RenderedMessage {
  id: string;
  role: string;
  content: string;
}

/** The message as drawn, less the controls drawn beside it (their labels are no part of it). */
function withoutControls(el: Element): Element {
  if (!el.querySelector("button")) return el;
  const copy = el.cloneNode(true) as Element;
  for (const control of copy.querySelectorAll("button")) control.remove();
  return copy;
}

export function readRenderedMessages(elements: Iterable<Element>): RenderedMessage[] {
  return Array.from(elements, (drawn, i) => {
    const role = drawn.id.slice(0, Math.max(0, drawn.id.indexOf(":")));
    const el = withoutControls(drawn);
    return { id: String(i), role, content: role === "user" ? (el.textContent ?? "") : el.innerHTML };
  });
}
