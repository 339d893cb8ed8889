// In a module of its own, so the view and the loader that fetches it need not import each other.
import type { MouseEventHandler } from "react";

export interface MarkdownProps {
  content: string;
  fontSize?: number;
  loading?: boolean;
  onContextMenu?: MouseEventHandler<HTMLDivElement>;
  onDoubleClickCapture?: MouseEventHandler<HTMLDivElement>;
  /** Draws a text shown as written whole, at once: for views that are read back or pictured. */
  whole?: boolean;
}
