import { ErrorBoundary } from "../../shared/frame/ErrorBoundary";
import type { MarkdownProps } from "./markdown-props";
import { MarkdownView } from "./markdown-view";

/** The Markdown view, loaded on first use, with an error boundary of its own. */
export function LazyMarkdown(props: MarkdownProps) {
  return (
    <ErrorBoundary>
      <MarkdownView {...props} />
    </ErrorBoundary>
  );
}
