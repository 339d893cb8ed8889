// Which writes of which open copy (tab, window) a stored document holds, so that a copy merging
// another copy's document merges against a document the writer had itself seen. A copy that
// writes before it has seen this copy's latest write holds an older version of what that write
// changed; merged against this copy's latest write, its older version would read as its own
// change and undo this copy's. Merged against the latest document of this copy's that it had seen,
// it does not.
//
// Each document carries, under COPIES_MEMBER of its state, for every copy whose writes it holds
// the number of that copy's latest write in it and when it was made. A copy numbers its writes
// from 1 at each page load, under an id of its own. Entries are dropped a day after their write.
import { newId } from "../records";
import { isRecord } from "./repair";
import type { StoredState } from "./stored-state";

export const COPIES_MEMBER = "copies";
export const COPY_ENTRY_LIFE_MS = 24 * 3_600_000;
// The documents this copy knows, newest last: its own writes and the documents it took in.
const KNOWN_DOCUMENTS = 6;

export type Writes = Record<string, { seq: number; at: number }>;

/** The writes a stored state says it holds; empty when it names none, or in a shape not its own. */
export function writesOf(state: Record<string, unknown>): Writes {
  const value = state[COPIES_MEMBER];
  if (!isRecord(value)) return {};
  const out: Writes = {};
  for (const [copy, entry] of Object.entries(value)) {
    if (isRecord(entry) && Number.isInteger(entry.seq) && typeof entry.at === "number")
      out[copy] = { seq: entry.seq as number, at: entry.at };
  }
  return out;
}

/** The state without the record of writes. */
export function withoutWrites(state: Record<string, unknown>): Record<string, unknown> {
  if (!(COPIES_MEMBER in state)) return state;
  const out = { ...state };
  delete out[COPIES_MEMBER];
  return out;
}

function union(a: Writes, b: Writes): Writes {
  const out: Writes = { ...a };
  for (const [copy, entry] of Object.entries(b)) if (!out[copy] || out[copy].seq < entry.seq) out[copy] = entry;
  return out;
}

// Every write `known` holds is held by `theirs` too; a write older than a day counts as held by all.
function holdsAll(theirs: Writes, known: Writes, now: number): boolean {
  return Object.entries(known).every(
    ([copy, entry]) => (theirs[copy]?.seq ?? 0) >= entry.seq || entry.at < now - COPY_ENTRY_LIFE_MS,
  );
}

function sameWrites(a: Writes, b: Writes): boolean {
  const keys = Object.keys(a);
  return keys.length === Object.keys(b).length && keys.every((k) => b[k]?.seq === a[k].seq);
}

export interface CopyLedger {
  /** The record of writes to put in the document this copy writes now. */
  nextWrites(now: number): Writes;
  /** A document this copy now knows: written by it, read at load, or taken in from another. */
  know(state: StoredState, writes: Writes): void;
  /**
   * The latest known document that the writer of `theirs` had seen: what to merge `theirs`
   * against. Null when there is none, or `theirs` names no write this copy has not seen while it
   * differs (a writer that keeps no record).
   */
  baseFor(theirs: Writes, now: number): StoredState | null;
}

export function copyLedger(): CopyLedger {
  const self = newId().slice(0, 12);
  let seq = 0;
  let held: Writes = {};
  const known: { state: StoredState; writes: Writes }[] = [];
  return {
    nextWrites(now) {
      seq++;
      const next: Writes = {};
      for (const [copy, entry] of Object.entries({ ...held, [self]: { seq, at: now } })) {
        if (entry.at >= now - COPY_ENTRY_LIFE_MS) next[copy] = entry;
      }
      return next;
    },
    know(state, writes) {
      held = union(held, writes);
      known.push({ state, writes });
      if (known.length > KNOWN_DOCUMENTS) known.shift();
    },
    baseFor(theirs, now) {
      // Written by a copy that keeps no record of its writes.
      if (Object.keys(theirs).length === 0) return null;
      for (let i = known.length - 1; i >= 0; i--) {
        const entry = known[i];
        if (!holdsAll(theirs, entry.writes, now)) continue;
        // The same record as a document this copy knows, yet another document: written by a copy
        // that keeps no record of its writes and passed on the record it read. What it had seen
        // is not known.
        if (sameWrites(theirs, entry.writes)) return null;
        return entry.state;
      }
      return null;
    },
  };
}
