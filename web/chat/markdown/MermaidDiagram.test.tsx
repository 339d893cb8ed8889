// A diagram drawn unasked is read in the reader's worker first: what it read decides, and a
// reading that runs out of time is tried again before the diagram waits for its button.
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { DiagramReading } from "./content-limits";
import type { ReaderMessage, ReaderWorker, ReadRequest } from "./diagram-reader";

const run = vi.fn(async ({ nodes }: { nodes: HTMLElement[] }) => {
  for (const n of nodes) n.innerHTML = "<svg></svg>";
});
const parse = vi.fn(async (_text: string, _options?: object) => ({ diagramType: "flowchart-v2", config: {} }));
vi.mock("./load-mermaid", () => ({ loadMermaid: () => Promise.resolve({ run, parse, initialize: () => {} }) }));

/** What the stand-in worker answers for a source: a reading, or nothing ever (a reading that hangs). */
let answer: (source: string, attempt: number) => DiagramReading | null | "hang";
/** Each source read, with the worker that read it. */
let readings: { source: string; by: ReaderWorker }[];
class StandInWorker implements ReaderWorker {
  onmessage: ((event: MessageEvent<ReaderMessage>) => void) | null = null;
  onerror: ((event: ErrorEvent) => void) | null = null;
  constructor() {
    queueMicrotask(() => this.send({ ready: true }));
  }
  postMessage({ id, source }: ReadRequest) {
    readings.push({ source, by: this });
    const reading = answer(source, readings.filter((r) => r.source === source).length);
    queueMicrotask(() => {
      this.send({ id, started: true });
      if (reading !== "hang") this.send({ id, reading });
    });
  }
  terminate() {
    this.onmessage = null;
  }
  private send(data: ReaderMessage) {
    this.onmessage?.(new MessageEvent("message", { data }));
  }
}
vi.mock("./diagram-worker", () => ({ createDiagramWorker: () => new StandInWorker() }));

import { DIAGRAM_READING_ATTEMPTS } from "./content-limits";
import { MermaidDiagram } from "./MermaidDiagram";

const FLOWCHART = "graph TD\n  A-->B";
const PACKET = '%%{init: {"packet": {"bitsPerRow": 1}}}%%\npacket-beta\n  0-63: "a"';

beforeEach(() => {
  run.mockClear();
  parse.mockClear();
  readings = [];
});
afterEach(cleanup);

const drawn = () => vi.waitFor(() => expect(run).toHaveBeenCalledTimes(1));
const offered = () => screen.findByRole("button", { name: "Draw diagram" });

describe("a diagram read in the worker", () => {
  it("is drawn from the worker's reading, its source not read again on the page", async () => {
    answer = () => ({ diagramType: "flowchart-v2", config: {} });
    render(<MermaidDiagram code={FLOWCHART} />);
    await drawn();
    expect(readings.map((r) => r.source)).toEqual([FLOWCHART]);
    // The page loads the kind's code by its name alone; mermaid reads the source once, as it lays it out.
    expect(parse.mock.calls.map(([text]) => text)).toEqual(["graph"]);
  });

  it.each([
    [
      "its own settings make it large: rows of one bit",
      PACKET,
      { diagramType: "packet", config: { packet: { bitsPerRow: 1 } } },
    ],
    ["mermaid finds it another kind than it says", FLOWCHART, { diagramType: "c4", config: {} }],
  ])("waits for its button when %s", async (_name, code, reading) => {
    answer = () => reading;
    render(<MermaidDiagram code={code} />);
    await offered();
    expect(run).not.toHaveBeenCalled();
  });

  it("is read on the page where the worker cannot read it", async () => {
    answer = () => null;
    render(<MermaidDiagram code={FLOWCHART} />);
    await drawn();
    expect(parse.mock.calls.map(([text]) => text)).toEqual([FLOWCHART]);
  });

  it("is read again when its reading ran out of time, each time by a fresh worker", async () => {
    answer = (_source, attempt) => (attempt < DIAGRAM_READING_ATTEMPTS ? "hang" : { diagramType: "flowchart-v2" });
    render(<MermaidDiagram code={FLOWCHART} />);
    await drawn();
    expect(readings).toHaveLength(DIAGRAM_READING_ATTEMPTS);
    expect(new Set(readings.map((r) => r.by)).size).toBe(DIAGRAM_READING_ATTEMPTS);
  });

  it("waits for its button when every reading runs out of time, and is drawn when asked", async () => {
    answer = () => "hang";
    render(<MermaidDiagram code={FLOWCHART} />);
    fireEvent.click(await offered());
    await drawn();
    expect(readings).toHaveLength(DIAGRAM_READING_ATTEMPTS);
  });
});
