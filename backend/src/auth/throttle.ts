// Repeated wrong passwords for one account: after a few, sign-in for that account is refused for
// a while, doubling with every further failure. A right password during the pause is refused too,
// or guessing would only be slowed, not stopped. Kept in memory for the backend's life.
//
// A check takes its place before the password is looked at: guesses sent at once would otherwise
// all pass the lock before the first of them failed. So an account has at most as many checks
// under way as it has failures left before the lock, and one at a time once it has been locked.
export const FREE_FAILURES = 5;
const FIRST_PAUSE_MS = 30_000;
const LONGEST_PAUSE_MS = 15 * 60_000;
// Failures older than this are forgotten.
const MEMORY_MS = 60 * 60_000;
// What a caller refused only because the account's checks are all under way is told to wait.
const BUSY_WAIT_MS = 1_000;

// Known accounts by user id: as many as there are users, never pushed out by other traffic. Made-up
// addresses have no account to protect but are throttled alike, so that a lock tells nothing about
// whether an address is registered; a flood of them must not grow the map without end, so the one
// whose last failure is oldest is forgotten first.
export type ThrottleKey = { user: string } | { address: string };
const MAX_ADDRESSES = 10_000;

interface Record {
  failures: number;
  lastFailure: number;
  lockedUntil: number;
  checking: number;
}

const users = new Map<string, Record>();
const addresses = new Map<string, Record>();

const tableOf = (key: ThrottleKey) =>
  "user" in key ? { table: users, id: key.user } : { table: addresses, id: key.address };

export interface Attempt {
  failed(now?: number): void;
  succeeded(): void;
  // The check ended without an answer (an error): it counts as nothing.
  abandoned(): void;
}

export type AttemptStart = { ok: true; attempt: Attempt } | { ok: false; waitMs: number };

function current(table: Map<string, Record>, id: string, now: number): Record | undefined {
  const record = table.get(id);
  if (record && record.checking === 0 && now - record.lastFailure > MEMORY_MS) {
    table.delete(id);
    return undefined;
  }
  return record;
}

// Keeps `record` as the most recent entry of its table, forgetting the oldest address when full.
function keep(table: Map<string, Record>, id: string, record: Record): void {
  table.delete(id);
  if (table === addresses && table.size >= MAX_ADDRESSES) table.delete(table.keys().next().value as string);
  table.set(id, record);
}

/** Takes a place for one password check, or says how long to wait when the account has none free. */
export function startAttempt(key: ThrottleKey, now = Date.now()): AttemptStart {
  const { table, id } = tableOf(key);
  const record = current(table, id, now) ?? { failures: 0, lastFailure: now, lockedUntil: 0, checking: 0 };
  if (record.lockedUntil > now) return { ok: false, waitMs: record.lockedUntil - now };
  const room = record.failures >= FREE_FAILURES ? 1 : FREE_FAILURES - record.failures;
  if (record.checking >= room) return { ok: false, waitMs: BUSY_WAIT_MS };
  record.checking += 1;
  keep(table, id, record);
  let settled = false;
  const settle = () => {
    if (settled) return false;
    settled = true;
    record.checking -= 1;
    return true;
  };
  return {
    ok: true,
    attempt: {
      failed(at = Date.now()) {
        if (!settle()) return;
        record.failures += 1;
        record.lastFailure = at;
        if (record.failures >= FREE_FAILURES) {
          const pause = Math.min(LONGEST_PAUSE_MS, FIRST_PAUSE_MS * 2 ** (record.failures - FREE_FAILURES));
          record.lockedUntil = at + pause;
        }
        keep(table, id, record);
      },
      // A right password starts the count again.
      succeeded() {
        if (!settle()) return;
        record.failures = 0;
        record.lockedUntil = 0;
        if (record.checking === 0) table.delete(id);
      },
      abandoned() {
        if (settle() && record.failures === 0 && record.checking === 0) table.delete(id);
      },
    },
  };
}

/** How many records the throttle holds, for the tests of its bounds. */
export function throttleSize(): { users: number; addresses: number } {
  return { users: users.size, addresses: addresses.size };
}
