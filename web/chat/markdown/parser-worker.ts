// The worker the Markdown parser runs in: a chunk of its own, loaded when the first text is parsed.
import type { ParserWorker } from "./tree-parser";

export function createParserWorker(): ParserWorker {
  return new Worker(new URL("./markdown.worker.ts", import.meta.url), { type: "module", name: "markdown" });
}
