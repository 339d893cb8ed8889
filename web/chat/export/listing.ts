// Which messages the export picker offers, and which of them an export takes.

export interface PickableMessage {
  id?: string;
  content: string;
  isError?: boolean;
  streaming?: boolean;
}

function isFinished(m: PickableMessage | undefined): boolean {
  return !!m && !!m.id && typeof m.content === "string" && m.content.length > 0 && !m.isError && !m.streaming;
}

// A finished message is listed unless the one after it failed or is still running,
// so a question is never exported without its answer.
export function listedMessages<M extends PickableMessage>(messages: readonly M[]): M[] {
  return messages.filter((m, i) => isFinished(m) && (i === messages.length - 1 || isFinished(messages[i + 1])));
}

export function selectedMessages<M extends PickableMessage>(
  messages: readonly M[],
  selection: ReadonlySet<string>,
): M[] {
  return messages.filter((m) => m.id !== undefined && selection.has(m.id));
}

export function latestIds(listed: readonly PickableMessage[], count = 4): string[] {
  return listed.slice(-count).map((m) => m.id as string);
}

// Positions from the lower to the higher end of a Shift range, both included.
export function rangePositions(start: number, end: number): number[] {
  const lo = Math.min(start, end);
  const hi = Math.max(start, end);
  return Array.from({ length: hi - lo + 1 }, (_, k) => lo + k);
}
