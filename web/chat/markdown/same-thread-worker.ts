// For tests (jsdom has no workers): the parser's worker run on this thread, answering after a
// microtask as a worker answers after a message. It notes every text it was asked to parse.
import { parseMarkdownTree } from "./markdown-tree";
import type { ParseRequest, ParserWorker, WorkerMessage } from "./tree-parser";

export const parsedTexts: string[] = [];

export function createParserWorker(): ParserWorker {
  const worker: ParserWorker = {
    onmessage: null,
    onerror: null,
    postMessage({ id, text }: ParseRequest) {
      parsedTexts.push(text);
      queueMicrotask(() => answer({ id, outcome: parseMarkdownTree(text) }));
    },
    terminate() {
      worker.onmessage = null;
    },
  };
  const answer = (message: WorkerMessage) => worker.onmessage?.(new MessageEvent("message", { data: message }));
  queueMicrotask(() => answer({ ready: true }));
  return worker;
}
