// Comparable HTML for the conformance test: what the message view draws and what the CommonMark
// and GitHub examples expect, written out alike, less what the view adds on purpose.

// Elements that hold blocks: white space beside them lies between blocks.
const BLOCKS = new Set([
  "blockquote",
  "div",
  "h1",
  "h2",
  "h3",
  "h4",
  "h5",
  "h6",
  "hr",
  "li",
  "ol",
  "p",
  "pre",
  "section",
  "table",
  "tbody",
  "td",
  "th",
  "thead",
  "tr",
  "ul",
]);
const isBlock = (node: Node | null) => node instanceof Element && BLOCKS.has(node.tagName.toLowerCase());
const inCode = (node: Node) => node.parentElement?.closest("pre, code") != null;

/**
 * Every line break of a message is drawn as a break: a soft break of the expected HTML (a line
 * feed inside a paragraph's text) becomes the <br> the view draws before it. Line feeds beside
 * blocks and in code are left as they are, and so is the one after a hard break.
 */
function breakSoftBreaks(root: DocumentFragment): void {
  const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
  const texts: Text[] = [];
  while (walker.nextNode()) texts.push(walker.currentNode as Text);
  for (const text of texts) {
    if (!text.data.includes("\n") || inCode(text)) continue;
    const before = text.previousSibling;
    const after = text.nextSibling;
    const lines = text.data.split("\n");
    const pieces: Node[] = [];
    lines.forEach((line, i) => {
      if (i > 0) {
        // A line feed at the text's start or end that stands beside a block, the parent's edge or a hard break.
        const first = i === 1 && lines[0] === "";
        const last = i === lines.length - 1 && line === "";
        const beside =
          (first && (!before || isBlock(before) || before.nodeName === "BR")) || (last && (!after || isBlock(after)));
        if (!beside) pieces.push(document.createElement("br"));
        pieces.push(document.createTextNode("\n"));
      }
      if (line) pieces.push(document.createTextNode(line));
    });
    text.replaceWith(...pieces);
  }
  root.normalize();
}

/** What the view adds to every rendering, taken off before comparing. */
function dropAdditions(root: DocumentFragment): void {
  // The copy button of every code block.
  for (const button of root.querySelectorAll(".copy-code-button")) button.remove();
  // Each paragraph (and the view itself) chooses its writing direction.
  for (const el of root.querySelectorAll('[dir="auto"]')) el.removeAttribute("dir");
  // Links open in this window or a new one.
  for (const a of root.querySelectorAll("a[target]")) a.removeAttribute("target");
}

const escapeText = (text: string) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
const escapeAttribute = (text: string) => escapeText(text).replace(/"/g, "&quot;");

// White space between blocks carries nothing; inside text and code it does.
function write(node: Node, code: boolean): string {
  if (node.nodeType === Node.TEXT_NODE) {
    let text = node.textContent ?? "";
    // A break is written as the <br> alone, with or without the line feed after it.
    if (!code && node.previousSibling?.nodeName === "BR") text = text.replace(/^\n/, "");
    return !code && text.trim() === "" && /\n/.test(text) ? "" : escapeText(text);
  }
  if (node.nodeType === Node.COMMENT_NODE) return `<!--${node.textContent ?? ""}-->`;
  if (!(node instanceof Element)) return "";
  const tag = node.tagName.toLowerCase();
  const attributes = [...node.attributes]
    .map((a) => ` ${a.name}="${escapeAttribute(a.value)}"`)
    .sort()
    .join("");
  const inner = [...node.childNodes].map((c) => write(c, code || tag === "pre" || tag === "code")).join("");
  return ["br", "hr", "img", "input"].includes(tag)
    ? `<${tag}${attributes}>`
    : `<${tag}${attributes}>${inner}</${tag}>`;
}

function fragment(html: string): DocumentFragment {
  const template = document.createElement("template");
  template.innerHTML = html;
  return template.content;
}

const written = (root: DocumentFragment) => [...root.childNodes].map((n) => write(n, false)).join("");

/** The view's drawing, ready to compare. */
export function comparableDrawing(html: string): string {
  const root = fragment(html);
  dropAdditions(root);
  return written(root);
}

/** An example's expected HTML, ready to compare: its soft breaks drawn as breaks. */
export function comparableExpected(html: string): string {
  const root = fragment(html);
  breakSoftBreaks(root);
  return written(root);
}
