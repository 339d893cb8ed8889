// A store's state as its document holds it: every member but the runtime-only ones.
import { listedText } from "./document-text";

/** A stored state, member by member, without the store's runtime-only members. */
export type StoredState = Record<string, unknown>;

/** The one filter of a store's runtime-only members: what is left is what its document holds. */
export function storedMembers(runtimeOnly: Iterable<string>): (state: object) => StoredState {
  const skipped = new Set(runtimeOnly);
  return (state) => {
    const out: StoredState = {};
    for (const [key, value] of Object.entries(state)) if (!skipped.has(key)) out[key] = value;
    return out;
  };
}

/** True when both states hold the same members, each the very same value. */
export function sameMembers(a: StoredState, b: StoredState): boolean {
  const keys = Object.keys(a);
  return keys.length === Object.keys(b).length && keys.every((key) => key in b && a[key] === b[key]);
}

/** True when both values write the same JSON text. */
export function sameJson(a: unknown, b: unknown): boolean {
  return a === b || JSON.stringify(a) === JSON.stringify(b);
}

/** True when two records of a stored list write the same JSON text (their texts are reused). */
export function sameListed(a: object, b: object): boolean {
  return a === b || listedText(a) === listedText(b);
}
