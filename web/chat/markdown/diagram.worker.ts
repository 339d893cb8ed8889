// The diagram reader's thread: mermaid reads one source at a time, without a DOM, and says which
// kind it found and which settings the source gave itself; null when it cannot read it here.
import mermaid from "mermaid";
import { AUTO_DIAGRAM_LIMITS, type DiagramReading } from "./content-limits";
import type { ReaderMessage, ReadRequest } from "./diagram-reader";

interface WorkerScope {
  onmessage: ((event: MessageEvent<ReadRequest>) => void) | null;
  postMessage(message: ReaderMessage): void;
  stalledTurns?: number;
}

// What mermaid does with what it read before it lays a diagram out, which needs no DOM either:
// a gantt chart's dates, stepped through a day at a time past its excluded ones.
const AFTER_READING: Record<string, (db: object) => unknown> = {
  gantt: (db) => (db as { getTasks(): unknown }).getTasks(),
};

async function read(source: string): Promise<DiagramReading | null> {
  try {
    const { diagramType, config } = await mermaid.parse(source);
    const after = AFTER_READING[diagramType];
    if (after) after((await mermaid.mermaidAPI.getDiagramFromText(source)).db);
    // Settings written in the source: plain data, copied so that nothing else crosses.
    return { diagramType, config: JSON.parse(JSON.stringify(config ?? {})) as DiagramReading["config"] };
  } catch {
    // The source's own error, or a kind whose reading needs a DOM (its labels' sanitiser).
    return null;
  }
}

mermaid.initialize(AUTO_DIAGRAM_LIMITS);
const scope = self as unknown as WorkerScope;
const loaded = new Set<string>();
scope.onmessage = async ({ data }) => {
  // A kind's code loads with its first reading, before the time of a reading starts.
  if (!loaded.has(data.kind)) {
    loaded.add(data.kind);
    await read(data.kind);
  }
  scope.postMessage({ id: data.id, started: true });
  if (import.meta.env.VITE_BROWSER_TEST_HOOKS === "1" && data.stallMs) {
    // Busy, as a slow reading is; the count is kept so the loop is not optimised away.
    const until = Date.now() + data.stallMs;
    let turns = 0;
    while (Date.now() < until) turns++;
    scope.stalledTurns = turns;
  }
  scope.postMessage({ id: data.id, reading: await read(data.source) });
};
scope.postMessage({ ready: true });
