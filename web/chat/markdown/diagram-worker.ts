// The worker diagrams are read in: a chunk of its own (with mermaid), loaded with the first
// diagram drawn unasked.
import type { ReaderWorker } from "./diagram-reader";

export function createDiagramWorker(): ReaderWorker {
  return new Worker(new URL("./diagram.worker.ts", import.meta.url), { type: "module", name: "diagram" });
}
