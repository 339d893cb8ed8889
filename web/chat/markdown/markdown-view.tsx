// The Markdown view loaded on first use, falling back to plain text when its module cannot load.
import { LoadingDotsIcon } from "../../shared/ui/icons";
import { lazyComponent } from "../../shared/frame/lazy-component";
import type { MarkdownProps } from "./markdown-props";

export type { MarkdownProps } from "./markdown-props";

function PlainTextMarkdown(props: MarkdownProps) {
  return (
    <div style={{ padding: 8, background: "#f5f5f5", borderRadius: 4 }}>
      <pre style={{ whiteSpace: "pre-wrap", margin: 0 }}>{props.content}</pre>
    </div>
  );
}

async function loadMarkdown() {
  try {
    const module = await import("./Markdown");
    return { default: module.Markdown };
  } catch (error) {
    console.error("Failed to load markdown component:", error);
    return { default: PlainTextMarkdown };
  }
}

export const MarkdownView = lazyComponent<MarkdownProps>(loadMarkdown, { loading: LoadingDotsIcon });
