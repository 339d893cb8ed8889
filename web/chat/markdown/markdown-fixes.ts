// Changes to the Markdown tree before it becomes HTML: raw HTML becomes text that keeps its line
// breaks (every line break of a message shows), and the mailto: and xmpp: addresses GitHub links
// are linked whole (the literal-address extension links only the mail address after them).
import type { Link, Nodes, Parent, PhrasingContent, Root, RootContent, Text } from "mdast";

// Where an HTML node stands for a block of its own rather than a run of a paragraph.
const BLOCK_PARENTS = new Set(["root", "blockquote", "listItem", "footnoteDefinition"]);

function htmlAsText(parent: Parent, i: number): void {
  const node = parent.children[i];
  if (node.type !== "html") return;
  const text: Text = { type: "text", value: node.value, position: node.position };
  parent.children[i] = BLOCK_PARENTS.has(parent.type)
    ? ({ type: "paragraph", children: [text], position: node.position } as RootContent)
    : text;
}

const PROTOCOL = /(mailto|xmpp):$/;
// What may follow an xmpp address: a resource after a slash, up to the next slash.
const RESOURCE = /^\/[A-Za-z0-9@.]*[A-Za-z0-9@]/;

/** A mail address the literal-address extension linked (not one written between < and >). */
function literalMail(node: Nodes | undefined, source: string): node is Link {
  if (node?.type !== "link" || !node.url.startsWith("mailto:")) return false;
  const [child] = node.children;
  const start = node.position?.start.offset;
  return (
    node.children.length === 1 &&
    child.type === "text" &&
    `mailto:${child.value}` === node.url &&
    // (links the extension makes after the parse have no place in the source)
    (start === undefined || source[start] !== "<")
  );
}

const textOf = (node: PhrasingContent) =>
  node.type === "text"
    ? node.value
    : node.type === "link"
      ? node.children.map((c) => ("value" in c ? c.value : "")).join("")
      : null;

/** Takes the xmpp resource from the siblings after `i`; returns it (or ""). */
function takeResource(children: PhrasingContent[], i: number, source: string): string {
  let rest = "";
  for (let j = i + 1; j < children.length; j++) {
    const node = children[j];
    if (node.type !== "text" && !literalMail(node, source)) break;
    rest += textOf(node);
  }
  let resource = RESOURCE.exec(rest)?.[0] ?? "";
  // Whole siblings only, but for a text cut where the resource ends.
  let taken = 0;
  const j = i + 1;
  while (j < children.length && taken < resource.length) {
    const node = children[j];
    const text = textOf(node) ?? "";
    if (taken + text.length <= resource.length) {
      taken += text.length;
      children.splice(j, 1);
    } else if (node.type === "text") {
      node.value = node.value.slice(resource.length - taken);
      taken = resource.length;
    } else {
      resource = resource.slice(0, taken);
      break;
    }
  }
  return resource.length > 1 ? resource : "";
}

function protocolLink(parent: Parent, i: number, source: string): void {
  const children = parent.children as PhrasingContent[];
  const link = children[i];
  const before = children[i - 1];
  if (!literalMail(link, source) || before?.type !== "text") return;
  const protocol = PROTOCOL.exec(before.value)?.[1];
  if (!protocol) return;
  before.value = before.value.slice(0, -protocol.length - 1);
  const address = link.url.slice("mailto:".length);
  const resource = protocol === "xmpp" ? takeResource(children, i, source) : "";
  link.url = `${protocol}:${address}${resource}`;
  link.children = [{ type: "text", value: link.url }];
  if (!before.value) children.splice(i - 1, 1);
}

/** The tree's changes, in one pass without recursion (a tree may be deep). */
export function fixMarkdownTree(tree: Root, source: string): void {
  const stack: Parent[] = [tree];
  while (stack.length) {
    const parent = stack.pop()!;
    // From the end: a change takes siblings after it, or the one before it.
    for (let i = parent.children.length - 1; i >= 0; i--) {
      htmlAsText(parent, i);
      if (i < parent.children.length) protocolLink(parent, i, source);
    }
    for (const child of parent.children) if ("children" in child) stack.push(child);
  }
}
