// How a document another copy of the page wrote is merged into this copy's state.
import { sameJson, type StoredState } from "./stored-state";

/**
 * Merges a document that another copy of the page (another tab or window) wrote into this copy's
 * state. `base` is that document as this copy last knew it (written or taken in), `ours` this
 * copy's state now, `theirs` the new document. `differs` tells whether the result holds something
 * `theirs` lacks, so that it must be written back.
 */
export type Reconcile = (
  base: StoredState,
  ours: StoredState,
  theirs: StoredState,
) => { state: StoredState; differs: boolean };

/** Member by member: a member this copy changed since `base` is kept, any other one is theirs. */
export const reconcileMembers: Reconcile = (base, ours, theirs) => {
  const state: StoredState = { ...ours };
  let differs = false;
  for (const key of Object.keys(theirs)) {
    if (!(key in ours) || typeof ours[key] === "function") continue;
    if (ours[key] === base[key]) {
      if (!sameJson(ours[key], theirs[key])) state[key] = theirs[key];
    } else if (!sameJson(ours[key], theirs[key])) {
      differs = true;
    }
  }
  return { state, differs };
};
