// The Markdown view of message texts: GitHub-flavoured, every line break shown, raw HTML as text.
// The text is parsed in a worker (parse-markdown); here its finished tree becomes React elements.
import type { Root } from "hast";
import { toJsxRuntime } from "hast-util-to-jsx-runtime";
import { Component, memo, useEffect, useMemo, useState, type ReactNode } from "react";
import { Fragment, jsx, jsxs } from "react/jsx-runtime";
import type { Components } from "react-markdown";
import type { MarkdownProps } from "./markdown-props";
import { LoadingDotsIcon } from "../../shared/ui/icons";
import { CodeBlock } from "./CodeBlock";
import { claimFrame, paceDraw } from "./draw-pace";
import { followInMessageLink } from "./in-message-link";
import { linkTarget } from "./link-target";
import { forgetOutcome, knownOutcome, mayRetry, parseMarkdown, retryMarkdown } from "./parse-markdown";
import { PlainText } from "./PlainText";
import type { ParseOutcome } from "./tree-parser";

const components: Components = {
  p: ({ node: _node, ...props }) => <p {...props} dir="auto" />,
  a: ({ node: _node, ...props }) => (
    <a {...props} target={linkTarget(props.href, props.target)} onClick={followInMessageLink} />
  ),
  pre: ({ children }) => <CodeBlock>{children}</CodeBlock>,
  // An address the URL filter refused comes through empty; an <img src=""> would fetch the page itself.
  img: ({ node: _node, src, ...props }) => (src ? <img src={src} {...props} /> : null),
};

function draw(tree: Root): ReactNode {
  return toJsxRuntime(tree, {
    Fragment,
    jsx,
    jsxs,
    components,
    ignoreInvalidStyle: true,
    passKeys: true,
    passNode: true,
  });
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

interface Parsed {
  text: string;
  outcome: ParseOutcome;
}

const weightOf = (outcome: ParseOutcome) => ("tree" in outcome ? outcome.weight : 0);

/** A known outcome is drawn in the first render when this frame has room for it. */
function drawnAtOnce(content: string): Parsed | null {
  const known = knownOutcome(content);
  return known && claimFrame(weightOf(known)) ? { text: content, outcome: known } : null;
}

/**
 * The outcome for the text, or while its parse runs the last one this view had (a streaming reply
 * keeps its drawn Markdown until the next is ready); null before the first. A text whose parse ran
 * out of time is tried again when the parser is idle, and drawn as Markdown once it parses.
 */
function useParsed(content: string): Parsed | null {
  const [parsed, setParsed] = useState(() => drawnAtOnce(content));
  const shown = parsed?.text;
  useEffect(() => {
    const retry = shown === content && parsed !== null && mayRetry(parsed.outcome, content);
    if (shown === content && !retry) return;
    const abort = new AbortController();
    const next = retry ? retryMarkdown(content, abort.signal) : parseMarkdown(content, abort.signal);
    next.then(
      (outcome) =>
        outcome &&
        paceDraw(
          weightOf(outcome),
          () => {
            if (shown !== undefined && shown !== content) forgetOutcome(shown);
            setParsed({ text: content, outcome });
          },
          abort.signal,
        ),
      () => {},
    );
    return () => abort.abort();
  }, [content, shown, parsed]);
  return parsed;
}

// Finished messages keep their content, so they are never drawn again on a list re-render.
export const MarkdownContent = memo(function MarkdownContent({
  content,
  whole = false,
}: {
  content: string;
  whole?: boolean;
}) {
  const parsed = useParsed(content);
  const tree = parsed && "tree" in parsed.outcome ? parsed.outcome.tree : null;
  const drawn = useMemo(() => (tree ? draw(tree) : null), [tree]);
  // Until the first parse is back, the text as written: it is readable at once and stays so when
  // the parse runs out of time.
  if (!parsed) return <PlainText text={content} busy whole={whole} />;
  if (!tree) return <PlainText text={content} whole={whole} />;
  return (
    <PlainOnError text={parsed.text} whole={whole}>
      {drawn}
    </PlainOnError>
  );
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
