import type { StoredState } from "./stored-state";

type HeldDocument = { state: StoredState; version: number };

// The stores made so far, by key: what each holds now, as its document would.
const madeStores = new Map<string, () => HeldDocument>();

/** Lists a store made under `key`, whose document `held` gives as it stands in memory. */
export function listHeldDocument(key: string, held: () => HeldDocument): void {
  madeStores.set(key, held);
}

/**
 * The document of every store made so far as it stands in memory, by key: complete even while
 * storage refuses to keep it. Stores whose pages have not loaded yet are not among them.
 */
export function heldDocuments(): Record<string, HeldDocument> {
  const out: Record<string, HeldDocument> = {};
  for (const [key, held] of madeStores) out[key] = held();
  return out;
}
