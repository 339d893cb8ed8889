// The Markdown parser's thread: one text at a time in, its tree (or why it is plain) out.
import { parseMarkdownTree } from "./markdown-tree";
import type { ParseRequest, WorkerMessage } from "./tree-parser";

interface WorkerScope {
  onmessage: ((event: MessageEvent<ParseRequest>) => void) | null;
  postMessage(message: WorkerMessage): void;
  stalledTurns?: number;
}

const WARM_UP = [
  "# Title\n\nSome **bold**, _italic_, ~~struck~~ and `code` with a [link](/#/chat) and www.example.org.[^1]",
  "> a quote\n> on two lines\n\n1. one\n2. two\n   - nested\n- [x] done",
  "| a | b |\n|:--|--:|\n| 1 | 2 |\n\n```ts\nconst x = 1;\n```\n\n    indented\n\n---\n\n<b>raw</b> &amp; ![image](/x.png)",
  "[^1]: a note",
].join("\n\n");

const scope = self as unknown as WorkerScope;
scope.onmessage = ({ data }) => {
  scope.postMessage({ id: data.id, started: true });
  if (import.meta.env.VITE_BROWSER_TEST_HOOKS === "1" && data.stallMs) {
    // Busy, as a slow parse is; the count is kept so the loop is not optimised away.
    const until = Date.now() + data.stallMs;
    let turns = 0;
    while (Date.now() < until) turns++;
    scope.stalledTurns = turns;
  }
  scope.postMessage({ id: data.id, outcome: parseMarkdownTree(data.text, { whole: data.whole }) });
};
scope.postMessage({ ready: true });
// A first parse of every kind of block and span, while the page is still starting: the parser's
// code is compiled before the first message, which then draws sooner.
setTimeout(() => parseMarkdownTree(WARM_UP, { whole: true }), 0);
