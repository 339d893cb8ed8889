// Markdown text to finished HTML trees (hast): GitHub-flavoured, every line break a hard break,
// raw HTML kept as text, addresses through the default filter. It runs in the parser's worker,
// so a text that parses slowly or recurses too deep costs that thread and never the page; what
// it hands back is bounded block by block, so drawing it on the page is bounded too.
import type { Element, ElementContent, Nodes, Root } from "hast";
import type { Root as MarkdownRoot, Nodes as MarkdownNodes } from "mdast";
import { urlAttributes } from "html-url-attributes";
import { defaultUrlTransform } from "react-markdown";
import remarkBreaks from "remark-breaks";
import remarkGfm from "remark-gfm";
import remarkParse from "remark-parse";
import remarkRehype, { type Options as ToHastOptions } from "remark-rehype";
import { unified } from "unified";
import { splitBlocks } from "./block-split";
import {
  ATTRIBUTE_CHARS_PER_WEIGHT,
  CODE_BLOCK_WEIGHT,
  DIAGRAM_WEIGHT,
  LIST_ITEM_WEIGHT,
  MAX_BLOCK_WEIGHT,
  MAX_TREE_DEPTH,
  MAX_WHOLE_WEIGHT,
} from "./content-limits";
import { fixMarkdownTree } from "./markdown-fixes";

export type TreeFailure = "size" | "nesting" | "error";
/** `weight`: the boxes the tree lays out, as counted for `MAX_BLOCK_WEIGHT` (content-limits). */
export type BlockOutcome = { tree: Root; weight: number } | { plain: TreeFailure };
/** A run of the text (`text` is its source) drawn as one tree, or shown as written. */
export interface TreePart {
  text: string;
  outcome: BlockOutcome;
}
/**
 * A text's parts, in order; they join to the text. `definitions`: the text defines link
 * references or footnotes, which reach blocks beyond their own, so it is to be parsed whole.
 */
export interface TreeOutcome {
  parts: TreePart[];
  definitions: boolean;
}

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
  .use(() => (tree: MarkdownRoot, file) => fixMarkdownTree(tree, String(file)))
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

/** The weight of a tree (its boxes, and the text of its attributes), or the first bound it crosses. */
class Weigher {
  private boxes = 0;
  private attributeChars = 0;
  constructor(private readonly bound: number) {}
  get weight() {
    return this.boxes + Math.floor(this.attributeChars / ATTRIBUTE_CHARS_PER_WEIGHT);
  }
  add(el: Element): boolean {
    this.boxes += weightOf(el);
    this.attributeChars += attributeLength(el);
    return this.weight <= this.bound;
  }
}

/**
 * Makes a tree ready to draw in one pass without recursion (its depth is not yet known): raw
 * HTML becomes text, addresses are filtered, source positions are dropped. Stops at the first
 * bound it crosses; `depth` is where the tree stands below the root it is drawn in.
 */
function finish(node: Nodes, weigher: Weigher, depth = 0): TreeFailure | null {
  const stack: [Nodes, number][] = [[node, depth]];
  while (stack.length) {
    const [next, at] = stack.pop()!;
    if (at > MAX_TREE_DEPTH) return "nesting";
    delete next.position;
    if (next.type === "element") {
      filterAddresses(next);
      if (!weigher.add(next)) return "size";
    }
    if (next.type !== "root" && next.type !== "element") continue;
    const children = next.children;
    for (let i = 0; i < children.length; i++) {
      const child = children[i];
      if (child.type === "raw") children[i] = { type: "text", value: child.value };
      stack.push([children[i], at + 1]);
    }
  }
  return null;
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

interface Markdown {
  tree: MarkdownRoot;
  /** Whether it defines link references or footnotes. */
  definitions: boolean;
  /** The cells its tables lay out: a row short of the head gets empty cells up to the head's width. */
  cells: number;
}

function readMarkdown(text: string): Markdown {
  const tree = processor.parse(text);
  let definitions = false;
  let cells = 0;
  const stack: MarkdownNodes[] = [tree];
  while (stack.length) {
    const node = stack.pop()!;
    if (node.type === "definition" || node.type === "footnoteDefinition") definitions = true;
    if (node.type === "table") cells += (node.align?.length ?? 0) * node.children.length;
    if ("children" in node) for (const child of node.children) stack.push(child);
  }
  return { tree, definitions, cells };
}

const toHast = (markdown: Markdown, text: string) => processor.runSync(markdown.tree, text) as Root;

/** One run of blocks drawn as one tree, bounded as one block. */
function parseRun(text: string): { outcome: BlockOutcome; definitions: boolean } {
  try {
    const markdown = readMarkdown(text);
    if (markdown.cells > MAX_BLOCK_WEIGHT) return { outcome: { plain: "size" }, definitions: markdown.definitions };
    const tree = toHast(markdown, text);
    const weigher = new Weigher(MAX_BLOCK_WEIGHT);
    const failure = finish(tree, weigher);
    return {
      outcome: failure ? { plain: failure } : { tree, weight: weigher.weight },
      definitions: markdown.definitions,
    };
  } catch {
    // Deep nesting overflows the parser's recursion (RangeError); any failure shows the text as written.
    return { outcome: { plain: "error" }, definitions: false };
  }
}

/**
 * A run of top-level blocks, parsed as one tree; when that tree cannot be drawn, each block is
 * parsed alone, so that one block too heavy or too deep is shown as written and the rest drawn.
 */
function parseBlocks(text: string): TreeOutcome {
  const run = parseRun(text);
  if ("tree" in run.outcome) return { parts: [{ text, outcome: run.outcome }], definitions: run.definitions };
  const blocks = splitBlocks(text);
  if (blocks.length === 1) return { parts: [{ text, outcome: run.outcome }], definitions: run.definitions };
  const parts: TreePart[] = [];
  let definitions = false;
  for (const block of blocks) {
    const alone = parseRun(block);
    definitions ||= alone.definitions;
    parts.push({ text: block, outcome: alone.outcome });
  }
  return { parts, definitions };
}

/**
 * The whole text as one tree (its link references and footnotes reach every block), cut into
 * parts at its top-level elements, each bounded as a block; the whole is bounded too. A text that
 * cannot be drawn so comes back as one part shown as written.
 */
function parseWhole(text: string): TreeOutcome {
  const failed = (plain: TreeFailure): TreeOutcome => ({ parts: [{ text, outcome: { plain } }], definitions: true });
  let tree: Root;
  try {
    const markdown = readMarkdown(text);
    if (markdown.cells > MAX_BLOCK_WEIGHT) return failed("size");
    tree = toHast(markdown, text);
  } catch {
    return failed("error");
  }
  let weight = 0;
  const parts: TreePart[] = [];
  let from = 0;
  // Each top-level element with the white space after it; the footnotes, made by the parser and
  // written nowhere, go with the part before them.
  const groups: ElementContent[][] = [];
  for (const child of tree.children as ElementContent[]) {
    const start = child.type === "element" ? child.position?.start.offset : undefined;
    if (start !== undefined || !groups.length) groups.push([child]);
    else groups.at(-1)!.push(child);
  }
  for (const [g, group] of groups.entries()) {
    const next = groups[g + 1]?.[0];
    const to = g + 1 < groups.length ? (next.position?.start.offset ?? text.length) : text.length;
    const part: Root = { type: "root", children: group };
    const weigher = new Weigher(MAX_BLOCK_WEIGHT);
    const failure = finish(part, weigher);
    if (failure === null && (weight += weigher.weight) > MAX_WHOLE_WEIGHT) return failed("size");
    parts.push({
      text: text.slice(from, to),
      outcome: failure ? { plain: failure } : { tree: part, weight: weigher.weight },
    });
    from = to;
  }
  return { parts, definitions: true };
}

/**
 * The drawable trees of a text, or why each part is to be shown as written. Never throws. A text
 * is a run of whole blocks (see block-split); `whole` parses it as one (its link references and
 * footnotes reach across blocks).
 */
export function parseMarkdownTree(text: string, { whole = false } = {}): TreeOutcome {
  return whole ? parseWhole(text) : parseBlocks(text);
}
