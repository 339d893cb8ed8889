// Comparable HTML for the conformance test: what the message view draws and what the CommonMark
// and GitHub examples expect, written out alike, less what the view adds on purpose.

/** What the view adds to every rendering, taken off before comparing. */
function dropAdditions(root: DocumentFragment): void {
  // The copy button of every code block.
  for (const button of root.querySelectorAll(".copy-code-button")) button.remove();
  // Each paragraph (and the view itself) chooses its writing direction.
  for (const el of root.querySelectorAll('[dir="auto"]')) el.removeAttribute("dir");
  // Links open in this window or a new one.
  for (const a of root.querySelectorAll("a[target]")) a.removeAttribute("target");
  // Every line break is a break: a soft break is drawn as <br>. Hard breaks are <br> on both sides.
  for (const br of root.querySelectorAll("br")) br.remove();
  // The texts on either side of a removed break are one text again.
  root.normalize();
}

const escapeText = (text: string) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
const escapeAttribute = (text: string) => escapeText(text).replace(/"/g, "&quot;");

// White space between blocks carries nothing; inside text and code it does.
function write(node: Node, inCode: boolean): string {
  if (node.nodeType === Node.TEXT_NODE) {
    const text = node.textContent ?? "";
    return !inCode && text.trim() === "" && /\n/.test(text) ? "" : escapeText(text);
  }
  if (node.nodeType === Node.COMMENT_NODE) return `<!--${node.textContent ?? ""}-->`;
  if (!(node instanceof Element)) return "";
  const tag = node.tagName.toLowerCase();
  const attributes = [...node.attributes]
    .map((a) => ` ${a.name}="${escapeAttribute(a.value)}"`)
    .sort()
    .join("");
  const code = inCode || tag === "pre" || tag === "code";
  const inner = [...node.childNodes].map((c) => write(c, code)).join("");
  return ["br", "hr", "img", "input"].includes(tag)
    ? `<${tag}${attributes}>`
    : `<${tag}${attributes}>${inner}</${tag}>`;
}

function normal(html: string): string {
  const template = document.createElement("template");
  template.innerHTML = html;
  dropAdditions(template.content);
  return [...template.content.childNodes].map((n) => write(n, false)).join("");
}

export const comparableHtml = normal;
