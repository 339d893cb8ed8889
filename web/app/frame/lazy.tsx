import { ErrorBoundary } from "./ErrorBoundary";
import { MarkdownView, type MarkdownProps } from "./markdown-view";

export { lazyComponent } from "./lazy-component";
export type { MarkdownProps } from "./markdown-view";

/** The Markdown view, loaded on first use, with an error boundary of its own. */
export function LazyMarkdown(props: MarkdownProps) {
  return (
    <ErrorBoundary>
      <MarkdownView {...props} />
    </ErrorBoundary>
  );
}
