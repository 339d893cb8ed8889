// The CommonMark examples and GitHub's extensions, drawn through the message view and compared
// with the HTML they expect, less what the view adds on purpose (the copy button, writing
// direction, link targets), and with every soft break of the expected HTML drawn as a break, as
// the view draws it. What still differs is listed below by kind, example by example: any other
// difference, or a listed one gone, fails.
import { act, cleanup, render } from "@testing-library/react";
import commonmark from "commonmark-spec";
import { describe, expect, it, vi } from "vitest";

vi.mock("./parser-worker", () => import("./same-thread-worker"));
vi.mock("./load-mermaid", () => ({ loadMermaid: () => new Promise(() => {}) }));

import { defaultUrlTransform } from "react-markdown";
import { comparableDrawing, comparableExpected } from "../../test/conformance-html";
import { gfmExamples, type MarkdownExample } from "../../test/gfm-examples";
import { Markdown } from "./Markdown";

interface Difference {
  /** Whether the drawn HTML differs from the expected one only in this way. */
  explains: (drawn: string, expected: string, markdown: string) => boolean;
  examples: number[];
}

const range = (from: number, to: number) => Array.from({ length: to - from + 1 }, (_, i) => from + i);
const links = (html: string) => html.split("<a ").length - 1;

const COMMONMARK_DIFFERENCES: Record<string, Difference> = {
  // Raw HTML is shown as typed.
  "raw HTML shown as text": {
    explains: (drawn, _expected, markdown) => markdown.includes("<") && drawn.includes("&lt;"),
    examples: [
      21,
      31,
      ...range(148, 191),
      201,
      308,
      309,
      344,
      475,
      476,
      477,
      491,
      494,
      524,
      536,
      ...range(613, 617),
      623,
      ...range(625, 631),
      642,
      643,
    ],
  },
  // A link without an address, or whose address the filter refused, goes nowhere: it has none.
  "link without an address": {
    explains: (drawn, expected) =>
      expected.replace(/<a href="([^"]*)">/g, (a, href: string) =>
        defaultUrlTransform(href.replace(/&amp;/g, "&")) ? a : "<a>",
      ) === drawn,
    examples: [200, 485, 486, 487, 500, 567, 598, 599, 601],
  },
  // GitHub's literal addresses: a web or mail address in running text is a link.
  "literal address made a link": {
    explains: (drawn, expected) => links(drawn) > links(expected),
    examples: [602, 606, 608, 611, 612],
  },
};

const GFM_DIFFERENCES: Record<string, Difference> = {
  "column alignment drawn as a style": {
    explains: (drawn, expected) => drawn.replace(/ style="text-align: (\w+);"/g, ' align="$1"') === expected,
    examples: [2],
  },
  "task lists marked with classes": {
    explains: (drawn, expected) => drawn.replace(/ class="(contains-task-list|task-list-item)"/g, "") === expected,
    examples: [8, 9],
  },
  "footnote markers written as true": {
    explains: (drawn, expected) => drawn.replace(/ (data-footnotes?(-ref)?)="true"/g, ' $1=""') === expected,
    examples: [22],
  },
};

// The examples write tabs as arrows.
const tabs = (text: string) => text.replace(/→/g, "\t");
const commonmarkExamples: MarkdownExample[] = commonmark.tests.map((t) => ({
  ...t,
  markdown: tabs(t.markdown),
  html: tabs(t.html),
}));

async function drawnHtml(markdown: string): Promise<string> {
  const { container } = render(<Markdown content={markdown} />);
  // The stand-in parser answers in microtasks; then the tree is drawn.
  await act(async () => {
    for (let i = 0; i < 20; i++) await Promise.resolve();
  });
  const html = container.querySelector(".markdown-body")?.innerHTML ?? "";
  cleanup();
  return html;
}

function bySection(examples: readonly MarkdownExample[]): [string, MarkdownExample[]][] {
  const sections = new Map<string, MarkdownExample[]>();
  for (const e of examples) sections.set(e.section, [...(sections.get(e.section) ?? []), e]);
  return [...sections];
}

describe.each([
  ["CommonMark", commonmarkExamples, COMMONMARK_DIFFERENCES],
  ["GitHub's extensions", gfmExamples, GFM_DIFFERENCES],
] as const)("%s examples drawn by the view", (_suite, examples, differences) => {
  const kindOf = new Map(Object.entries(differences).flatMap(([kind, d]) => d.examples.map((n) => [n, kind] as const)));

  it.each(bySection(examples))("%s", async (_section, inSection) => {
    const unexplained: string[] = [];
    for (const e of inSection) {
      const drawn = comparableDrawing(await drawnHtml(e.markdown));
      const expected = comparableExpected(e.html);
      const kind = kindOf.get(e.number);
      if (drawn === expected) {
        if (kind) unexplained.push(`example ${e.number} is listed as "${kind}" but is drawn as expected`);
      } else if (!kind || !differences[kind].explains(drawn, expected, e.markdown)) {
        unexplained.push(
          `example ${e.number} ${JSON.stringify(e.markdown)}\n  expected ${expected}\n  drawn    ${drawn}`,
        );
      }
    }
    expect(unexplained).toEqual([]);
  });
});
