// For tests (jsdom has no workers): the parser's worker run on this thread, answering after a
// microtask as a worker answers after a message. It notes every text it was asked to parse, and
// a test may change what it answers.
import { parseMarkdownTree, type TreeOutcome } from "./markdown-tree";
import type { ParseRequest, ParserWorker, WorkerMessage } from "./tree-parser";

export const parsedTexts: string[] = [];
export const answers: { change: ((outcome: TreeOutcome, text: string) => TreeOutcome) | null } = { change: null };

export function createParserWorker(): ParserWorker {
  const worker: ParserWorker = {
    onmessage: null,
    onerror: null,
    postMessage({ id, text, whole }: ParseRequest) {
      parsedTexts.push(text);
      queueMicrotask(() => {
        const outcome = parseMarkdownTree(text, { whole });
        answer({ id, outcome: answers.change ? answers.change(outcome, text) : outcome });
      });
    },
    terminate() {
      worker.onmessage = null;
    },
  };
  const answer = (message: WorkerMessage) => worker.onmessage?.(new MessageEvent("message", { data: message }));
  queueMicrotask(() => answer({ ready: true }));
  return worker;
}
