// The Markdown view of message texts: GitHub-flavoured, every line break shown, raw HTML as text.
// A text is cut into runs of top-level blocks (block-split) and each run is parsed in a worker
// (parse-markdown) and drawn on its own: a streaming reply parses and draws again only its
// unfinished last run, and a block that cannot be drawn is shown as written alone.
import type { Root } from "hast";
import { toJsxRuntime } from "hast-util-to-jsx-runtime";
import { Component, memo, useEffect, useMemo, useReducer, useState, type ReactNode } from "react";
import { Fragment, jsx, jsxs } from "react/jsx-runtime";
import type { Components } from "react-markdown";
import type { MarkdownProps } from "./markdown-props";
import { LoadingDotsIcon } from "../../shared/ui/icons";
import { BlockRuns, splitBlocks } from "./block-split";
import { CodeBlock } from "./CodeBlock";
import { MAX_MARKDOWN_LENGTH } from "./content-limits";
import { claimFrame, paceDraw } from "./draw-pace";
import { followInMessageLink } from "./in-message-link";
import { linkTarget } from "./link-target";
import type { TreePart } from "./markdown-tree";
import { forgetOutcome, knownOutcome, mayRetry, parseMarkdown, retryMarkdown, type ParseMode } from "./parse-markdown";
import { PlainText } from "./PlainText";
import type { ParseOutcome } from "./tree-parser";

const components: Components = {
  p: ({ node: _node, ...props }) => <p {...props} dir="auto" />,
  // A link whose address the filter refused (or that has none) goes nowhere: no address, no target.
  a: ({ node: _node, href, target, ...props }) =>
    href ? (
      <a {...props} href={href} target={linkTarget(href, target)} onClick={followInMessageLink} />
    ) : (
      <a {...props} />
    ),
  pre: ({ children }) => <CodeBlock>{children}</CodeBlock>,
  // An address the URL filter refused comes through empty; an <img src=""> would fetch the page itself.
  img: ({ node: _node, src, ...props }) => (src ? <img src={src} {...props} /> : null),
};

// A block drawn once is drawn from the same elements wherever it shows again.
const drawnTrees = new WeakMap<Root, ReactNode>();

function draw(tree: Root): ReactNode {
  let drawn = drawnTrees.get(tree);
  if (drawn === undefined) {
    drawn = toJsxRuntime(tree, {
      Fragment,
      jsx,
      jsxs,
      components,
      ignoreInvalidStyle: true,
      passKeys: true,
      passNode: true,
    });
    drawnTrees.set(tree, drawn);
  }
  return drawn;
}

/** A drawn tree that fails shows its text as written instead of the error screen; a new text tries again. */
class PlainOnError extends Component<
  { text: string; whole: boolean; children: ReactNode },
  { text: string; failed: boolean }
> {
  state = { text: this.props.text, failed: false };
  static getDerivedStateFromProps(props: { text: string }, state: { text: string }) {
    return props.text === state.text ? null : { text: props.text, failed: false };
  }
  static getDerivedStateFromError() {
    return { failed: true };
  }
  render() {
    return this.state.failed ? <PlainText text={this.props.text} whole={this.props.whole} /> : this.props.children;
  }
}

const DrawnPart = memo(function DrawnPart({ part, whole }: { part: TreePart; whole: boolean }) {
  const tree = "tree" in part.outcome ? part.outcome.tree : null;
  const drawn = useMemo(() => (tree ? draw(tree) : null), [tree]);
  if (!tree) return <PlainText text={part.text} whole={whole} />;
  return (
    <PlainOnError text={part.text} whole={whole}>
      {drawn}
    </PlainOnError>
  );
});

const weightOf = (outcome: ParseOutcome) =>
  "parts" in outcome ? outcome.parts.reduce((n, p) => n + ("tree" in p.outcome ? p.outcome.weight : 0), 0) : 0;

/** A whole-text outcome that could not be drawn part by part: the runs are drawn instead. */
const failedWhole = (outcome: ParseOutcome) =>
  "plain" in outcome || (outcome.parts.length === 1 && "plain" in outcome.parts[0].outcome);

/** Runs whose parse ran out of time: each of their blocks is parsed alone from then on. */
const splitRuns = new Set<string>();

interface Drawing {
  text: string;
  outcome: ParseOutcome | null;
}

/** Starts the parse of `text`; `done` draws its outcome in a frame with room for it. */
function request(text: string, mode: ParseMode, done: (outcome: ParseOutcome) => void, retry = false): AbortController {
  const abort = new AbortController();
  const next = retry ? retryMarkdown(text, abort.signal, mode) : parseMarkdown(text, abort.signal, mode);
  next.then(
    (outcome) => outcome && paceDraw(weightOf(outcome), () => done(outcome), abort.signal),
    () => {},
  );
  return abort;
}

/**
 * What one view has drawn of its text and is waiting for. A run whose grown text is being parsed
 * keeps its last drawing, so a streaming reply never goes back to its text as written; a text
 * with link references or footnotes is parsed whole as well, and drawn so once that parse is back.
 */
class BlockView {
  private readonly runs = new BlockRuns();
  private readonly drawn = new Map<string, ParseOutcome>();
  private readonly pending = new Map<string, AbortController>();
  /** The last drawing at each place, shown while a grown text there is parsed. */
  private shown: Drawing[] = [];
  private whole: { text: string; outcome: ParseOutcome } | null = null;
  private wholePending: { text: string; abort: AbortController } | null = null;

  constructor(content: string) {
    // Known outcomes are drawn in the first render when this frame has room for them.
    for (const unit of this.units(content)) {
      const known = knownOutcome(unit);
      if (known && claimFrame(weightOf(known))) this.drawn.set(unit, known);
    }
  }

  /** The runs of the text, each timed-out run as its blocks. */
  units(content: string): string[] {
    const runs = this.runs.split(content);
    return runs.some((r) => splitRuns.has(r)) ? runs.flatMap((r) => (splitRuns.has(r) ? splitBlocks(r) : [r])) : runs;
  }

  /** For each unit its outcome, the last drawing at its place, or null (shown as written meanwhile). */
  drawings(units: string[]): Drawing[] {
    return units.map((text, i): Drawing => {
      const outcome = this.drawn.get(text);
      if (outcome) return { text, outcome };
      const last = this.shown[i];
      return last?.outcome && text.startsWith(last.text) ? last : { text, outcome: null };
    });
  }

  private wantsWhole(units: string[]): boolean {
    // A text of one run was parsed whole already.
    return (
      units.length > 1 &&
      units.some((u) => {
        const o = this.drawn.get(u);
        return o !== undefined && "parts" in o && o.definitions;
      })
    );
  }

  /** The outcome of the whole text to draw instead of its runs, if any. */
  wholeOutcome(content: string, units: string[]): ParseOutcome | null {
    const whole = this.whole;
    if (!whole || !this.wantsWhole(units) || !content.startsWith(whole.text) || failedWhole(whole.outcome)) return null;
    return whole.outcome;
  }

  /** After a render: parses what is not drawn yet, and drops what is no longer shown. */
  sync(content: string, units: string[], drawings: Drawing[], redraw: () => void): void {
    this.shown = drawings;
    const current = new Set(units);
    for (const [text, abort] of this.pending) {
      if (current.has(text)) continue;
      abort.abort();
      this.pending.delete(text);
    }
    for (const text of [...this.drawn.keys()]) {
      if (current.has(text)) continue;
      this.drawn.delete(text);
      // A grown text took its place: its outcome need not be kept.
      if (units.some((u) => u.length > text.length && u.startsWith(text))) forgetOutcome(text);
    }
    for (const text of units) {
      const outcome = this.drawn.get(text);
      if (this.pending.has(text)) continue;
      if (outcome && "plain" in outcome && outcome.plain === "time") {
        // Each block of a run that ran out of time is parsed alone; one block alone may be tried again.
        if (splitBlocks(text).length > 1) {
          splitRuns.add(text);
          redraw();
          continue;
        }
        if (!mayRetry(outcome, text)) continue;
      } else if (outcome) continue;
      const done = (next: ParseOutcome) => {
        this.pending.delete(text);
        this.drawn.set(text, next);
        redraw();
      };
      this.pending.set(text, request(text, {}, done, outcome !== undefined));
    }
    const wholeText = this.wantsWhole(units) ? content : null;
    if (this.wholePending && this.wholePending.text !== wholeText) {
      this.wholePending.abort.abort();
      this.wholePending = null;
    }
    if (wholeText !== null && this.whole?.text !== wholeText && !this.wholePending) {
      const done = (outcome: ParseOutcome) => {
        if (this.whole) forgetOutcome(this.whole.text, { whole: true });
        this.whole = { text: wholeText, outcome };
        this.wholePending = null;
        redraw();
      };
      this.wholePending = { text: wholeText, abort: request(wholeText, { whole: true }, done) };
    }
  }

  dispose(): void {
    for (const abort of this.pending.values()) abort.abort();
    this.pending.clear();
    this.wholePending?.abort.abort();
    this.wholePending = null;
  }
}

function useDrawing(content: string): { drawings: Drawing[]; whole: ParseOutcome | null } {
  const [, redraw] = useReducer((n: number) => n + 1, 0);
  const [view] = useState(() => new BlockView(content));
  const units = view.units(content);
  const drawings = view.drawings(units);
  const whole = view.wholeOutcome(content, units);
  useEffect(() => view.sync(content, units, drawings, redraw));
  useEffect(() => () => view.dispose(), [view]);
  return { drawings, whole };
}

function Blocks({ content, whole }: { content: string; whole: boolean }) {
  const { drawings, whole: wholeOutcome } = useDrawing(content);
  // One list of parts, by place: a part drawn again from another parse (the whole text's) keeps
  // its elements where they are the same.
  const items: ReactNode[] = [];
  const add = (outcome: ParseOutcome, text: string) => {
    if ("plain" in outcome) items.push(<PlainText key={items.length} text={text} whole={whole} />);
    else for (const part of outcome.parts) items.push(<DrawnPart key={items.length} part={part} whole={whole} />);
  };
  if (wholeOutcome) add(wholeOutcome, content);
  else
    for (const { text, outcome } of drawings) {
      if (outcome) add(outcome, text);
      // Until its first parse is back, the text as written: readable at once.
      else items.push(<PlainText key={items.length} text={text} busy whole={whole} />);
    }
  return items;
}

// Finished messages keep their content, so they are never drawn again on a list re-render.
export const MarkdownContent = memo(function MarkdownContent({
  content,
  whole = false,
}: {
  content: string;
  whole?: boolean;
}) {
  if (content.length > MAX_MARKDOWN_LENGTH) return <PlainText text={content} whole={whole} />;
  return <Blocks content={content} whole={whole} />;
});

export function Markdown(props: MarkdownProps) {
  if (!props.content && !props.loading) return null;
  return (
    <div
      className="markdown-body"
      style={{ fontSize: `${props.fontSize ?? 14}px` }}
      dir="auto"
      onContextMenu={props.onContextMenu}
      onDoubleClickCapture={props.onDoubleClickCapture}
    >
      {props.loading ? <LoadingDotsIcon /> : <MarkdownContent content={props.content} whole={props.whole} />}
    </div>
  );
}
