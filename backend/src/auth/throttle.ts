// Repeated wrong passwords for one account: after a few, sign-in for that account is refused for
// a while, doubling with every further failure. A right password during the pause is refused too,
// or guessing would only be slowed, not stopped. Kept in memory for the backend's life.
export const FREE_FAILURES = 5;
const FIRST_PAUSE_MS = 30_000;
const LONGEST_PAUSE_MS = 15 * 60_000;
// Failures older than this are forgotten.
const MEMORY_MS = 60 * 60_000;

interface Record {
  failures: number;
  lastFailure: number;
  lockedUntil: number;
}

const accounts = new Map<string, Record>();
// A flood of made-up e-mail addresses must not grow the map without end.
const MAX_ACCOUNTS = 10_000;

export function lockedFor(key: string, now = Date.now()): number {
  const record = accounts.get(key);
  if (!record) return 0;
  if (now - record.lastFailure > MEMORY_MS) {
    accounts.delete(key);
    return 0;
  }
  return Math.max(0, record.lockedUntil - now);
}

export function recordFailure(key: string, now = Date.now()): void {
  const record = accounts.get(key) ?? { failures: 0, lastFailure: now, lockedUntil: 0 };
  record.failures += 1;
  record.lastFailure = now;
  if (record.failures >= FREE_FAILURES) {
    const pause = Math.min(LONGEST_PAUSE_MS, FIRST_PAUSE_MS * 2 ** (record.failures - FREE_FAILURES));
    record.lockedUntil = now + pause;
  }
  accounts.delete(key);
  if (accounts.size >= MAX_ACCOUNTS) accounts.delete(accounts.keys().next().value as string);
  accounts.set(key, record);
}

export function recordSuccess(key: string): void {
  accounts.delete(key);
}
