// Reading a stored document: its text parsed, its version checked (or migrated), its shape
// validated and repaired, and its runtime-only members and copy ledger taken off.
import { logger } from "../../shared/utils/logger";
import { withoutWrites, writesOf, type Writes } from "./copy-ledger";
import { isRecord, type Repaired } from "./repair";
import type { Rejection } from "./set-aside";
import type { StoredState } from "./stored-state";

export interface ReadRules {
  /** The document's key, for the log. */
  name: string;
  version: number;
  migrate?: (storedState: unknown, storedVersion: number) => unknown;
  validate?: (state: Record<string, unknown>) => boolean;
  repair?: (state: Record<string, unknown>) => Repaired;
  /** True when documents carry the copy ledger's member. */
  ledger: boolean;
  /** The members a document holds, without the runtime-only ones. */
  stored: (state: object) => StoredState;
}

/** A state that could be taken: its members, what its repair dropped, and the writes it records. */
export type Taken = { state: StoredState; repaired?: Rejection; writes: Writes };
export type Read = Taken | { rejection: Rejection };

/** Validates and repairs a stored state; null when its shape is wrong as a whole. */
export function takeState(rules: ReadRules, stored: unknown): Taken | null {
  if (!isRecord(stored) || (rules.validate && !rules.validate(stored))) return null;
  const writes = rules.ledger ? writesOf(stored) : {};
  let state: StoredState = rules.ledger ? withoutWrites(stored) : stored;
  let repaired: Rejection | undefined;
  if (rules.repair) {
    const result = rules.repair(state);
    if (result.rejected.length > 0) {
      logger.debug("[Storage] Damaged members dropped", rules.name);
      repaired = { reason: "repaired", rejected: result.rejected };
    }
    state = result.state;
  }
  return { state: rules.stored(state), repaired, writes };
}

/**
 * The document as the store's hydration first sees it: parsed, and of this version or one that
 * can be migrated. Else the reason it is set aside.
 */
export function openDocument(
  rules: ReadRules,
  text: string,
): { doc: Record<string, unknown> } | { rejection: Rejection } {
  let doc: unknown;
  try {
    doc = JSON.parse(text);
  } catch {
    return { rejection: { reason: "unreadable", text } };
  }
  if (!isRecord(doc)) return { rejection: { reason: "unreadable", text } };
  if (typeof doc.version === "number" && doc.version !== rules.version && !rules.migrate) {
    return { rejection: { reason: "other-version", text } };
  }
  return { doc };
}

/** A document another copy wrote, read whole as hydration reads one: opened, migrated, taken. */
export function readDocument(rules: ReadRules, text: string): Read {
  const opened = openDocument(rules, text);
  if ("rejection" in opened) return opened;
  const { doc } = opened;
  let stored = doc.state;
  if (typeof doc.version === "number" && doc.version !== rules.version) stored = rules.migrate!(stored, doc.version);
  return takeState(rules, stored) ?? { rejection: { reason: "wrong-shape", text } };
}
