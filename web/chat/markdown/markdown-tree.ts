// Markdown text to a finished HTML tree (hast): GitHub-flavoured, every line break a hard break,
// raw HTML kept as text, addresses through the default filter. It runs in the parser's worker,
// so a text that parses slowly or recurses too deep costs that thread and never the page; what
// it hands back is bounded, so drawing it on the page is bounded too.
import type { Element, Nodes, Root } from "hast";
import { urlAttributes } from "html-url-attributes";
import { defaultUrlTransform } from "react-markdown";
import remarkBreaks from "remark-breaks";
import remarkGfm from "remark-gfm";
import remarkParse from "remark-parse";
import remarkRehype, { type Options as ToHastOptions } from "remark-rehype";
import { unified } from "unified";
import {
  ATTRIBUTE_CHARS_PER_WEIGHT,
  CODE_BLOCK_WEIGHT,
  DIAGRAM_WEIGHT,
  LIST_ITEM_WEIGHT,
  MAX_DRAW_WEIGHT,
  MAX_TREE_DEPTH,
} from "./content-limits";

export type TreeFailure = "size" | "nesting" | "error";
/** `weight`: the boxes the tree lays out, as counted for `MAX_DRAW_WEIGHT` (content-limits). */
export type TreeOutcome = { tree: Root; weight: number } | { plain: TreeFailure };

// The conversion trims the start of the first text of whatever follows a line break, and every
// line break here is a break: a code span at the start of a line would lose its spaces. A span
// handed back in a list is left as it is.
const handlers: ToHastOptions["handlers"] = {
  inlineCode: (_state, node) => [
    {
      type: "element",
      tagName: "code",
      properties: {},
      children: [{ type: "text", value: node.value.replace(/\r?\n|\r/g, " ") }],
    },
  ],
};

const processor = unified()
  .use(remarkParse)
  .use(remarkGfm)
  .use(remarkBreaks)
  .use(remarkRehype, { allowDangerousHtml: true, handlers });

function filterAddresses(el: Element): void {
  for (const [name, tags] of Object.entries(urlAttributes)) {
    if (!Object.hasOwn(el.properties, name)) continue;
    if (tags === null || tags.includes(el.tagName)) {
      el.properties[name] = defaultUrlTransform(String(el.properties[name] ?? ""));
    }
  }
}

/**
 * Makes the tree ready to draw in one pass without recursion (its depth is not yet known):
 * raw HTML becomes text, addresses are filtered, source positions are dropped. Stops at the
 * first bound it crosses.
 */
function finish(root: Root): TreeOutcome {
  let boxes = 0;
  let attributeChars = 0;
  const weight = () => boxes + Math.floor(attributeChars / ATTRIBUTE_CHARS_PER_WEIGHT);
  const stack: [Nodes, number][] = [[root, 0]];
  while (stack.length) {
    const [node, depth] = stack.pop()!;
    if (depth > MAX_TREE_DEPTH) return { plain: "nesting" };
    delete node.position;
    if (node.type === "element") {
      filterAddresses(node);
      boxes += weightOf(node);
      attributeChars += attributeLength(node);
    }
    if (weight() > MAX_DRAW_WEIGHT) return { plain: "size" };
    if (node.type !== "root" && node.type !== "element") continue;
    const children = node.children;
    for (let i = 0; i < children.length; i++) {
      const child = children[i];
      if (child.type === "raw") children[i] = { type: "text", value: child.value };
      stack.push([children[i], depth + 1]);
    }
  }
  return { tree: root, weight: weight() };
}

function attributeLength(el: Element): number {
  let length = 0;
  for (const value of Object.values(el.properties)) {
    if (typeof value === "string") length += value.length;
    else if (Array.isArray(value)) for (const part of value) length += String(part).length;
  }
  return length;
}

function weightOf(el: Element): number {
  if (el.tagName === "li") return LIST_ITEM_WEIGHT;
  if (el.tagName === "pre") return CODE_BLOCK_WEIGHT;
  const classes = el.properties.className;
  if (el.tagName === "code" && Array.isArray(classes) && classes.includes("language-mermaid")) return DIAGRAM_WEIGHT;
  return 1;
}

/** The drawable tree of a text, or why it is to be shown as plain text. Never throws. */
export function parseMarkdownTree(text: string): TreeOutcome {
  try {
    return finish(processor.runSync(processor.parse(text)));
  } catch {
    // Deep nesting overflows the parser's recursion (RangeError); any failure shows the text as written.
    return { plain: "error" };
  }
}
