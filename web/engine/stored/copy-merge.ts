// Taking in a document another copy of the page wrote: merged with this copy's state against what
// its writer had seen.
import type { Taken } from "./document-read";
import type { Reconcile } from "./reconcile-members";
import type { StoredState } from "./stored-state";

export interface CopyMerge {
  /** The members to lay over this copy's state. */
  state: StoredState;
  /** True when the merge holds something their document lacks, so it is to be written back. */
  differs: boolean;
  /** What the stored document holds once the merge is laid over `current`; null when it differs. */
  holds: StoredState | null;
}

/**
 * Merges their document into this copy's state `current`; `seen` is what their writer had seen
 * (or the document as this copy last knew it), and `stored` drops the runtime-only members.
 */
export function mergeOtherCopy(
  theirs: Taken,
  current: object,
  seen: StoredState,
  reconcile: Reconcile,
  stored: (state: object) => StoredState,
): CopyMerge {
  const merged = reconcile(seen, stored(current), theirs.state);
  return { ...merged, holds: merged.differs ? null : stored({ ...current, ...merged.state }) };
}
