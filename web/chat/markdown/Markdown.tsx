// The Markdown view of message texts: GitHub-flavoured, every line break shown, raw HTML as text.
import { memo } from "react";
import ReactMarkdown, { type Components } from "react-markdown";
import remarkBreaks from "remark-breaks";
import remarkGfm from "remark-gfm";
import type { MarkdownProps } from "../../app/frame/markdown-view";
import { LoadingDotsIcon } from "../../app/ui/icons";
import { CodeBlock } from "./CodeBlock";
import { plainTextReason } from "./content-limits";
import { linkTarget } from "./link-target";
import { PlainText } from "./PlainText";

const remarkPlugins = [remarkGfm, remarkBreaks];

const components: Components = {
  p: ({ node: _node, ...props }) => <p {...props} dir="auto" />,
  a: ({ node: _node, ...props }) => <a {...props} target={linkTarget(props.href, props.target)} />,
  pre: ({ children }) => <CodeBlock>{children}</CodeBlock>,
  // An address the URL filter refused comes through empty; an <img src=""> would fetch the page itself.
  img: ({ node: _node, src, ...props }) => (src ? <img src={src} {...props} /> : null),
};

// Finished messages keep their content, so they are never parsed again on a list re-render.
export const MarkdownContent = memo(function MarkdownContent({ content }: { content: string }) {
  if (plainTextReason(content)) return <PlainText text={content} />;
  return (
    <ReactMarkdown remarkPlugins={remarkPlugins} components={components}>
      {content}
    </ReactMarkdown>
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
      {props.loading ? <LoadingDotsIcon /> : <MarkdownContent content={props.content} />}
    </div>
  );
}

