// Reads the share renderer's drawn messages back: plain text for the user's, HTML for the rest.

export interface RenderedMessage {
  id: string;
  role: string;
  content: string;
}

export function readRenderedMessages(elements: Iterable<Element>): RenderedMessage[] {
  return Array.from(elements, (el, i) => {
    const role = el.id.slice(0, Math.max(0, el.id.indexOf(":")));
    return { id: String(i), role, content: role === "user" ? (el.textContent ?? "") : el.innerHTML };
  });
}
