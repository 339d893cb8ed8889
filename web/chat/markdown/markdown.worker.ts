// The Markdown parser's thread: one text at a time in, its tree (or why it is plain) out.
import { parseMarkdownTree } from "./markdown-tree";
import type { ParseRequest, WorkerMessage } from "./tree-parser";

interface WorkerScope {
  onmessage: ((event: MessageEvent<ParseRequest>) => void) | null;
  postMessage(message: WorkerMessage): void;
}

const scope = self as unknown as WorkerScope;
scope.onmessage = ({ data }) => scope.postMessage({ id: data.id, outcome: parseMarkdownTree(data.text) });
scope.postMessage({ ready: true });
