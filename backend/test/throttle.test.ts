// The sign-in throttle in-process, where floods of other traffic and the passing of time cost
// nothing: a lock holds against everything but its own end.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { FREE_FAILURES, startAttempt, throttleSize, type ThrottleKey } from "../src/auth/throttle.ts";

let counter = 0;
const newUser = (): ThrottleKey => ({ user: `user-${++counter}` });

function fail(key: ThrottleKey, now: number, times = 1) {
  for (let i = 0; i < times; i++) {
    const start = startAttempt(key, now);
    assert.ok(start.ok, "a check was refused before the lock");
    start.attempt.failed(now);
  }
}

const lockedFor = (key: ThrottleKey, now: number) => {
  const start = startAttempt(key, now);
  if (start.ok) {
    start.attempt.abandoned();
    return 0;
  }
  return start.waitMs;
};

describe("a locked account", () => {
  it("stays locked through a flood of failures for made-up addresses, and the flood stays bounded", () => {
    const now = Date.now();
    const victim = newUser();
    fail(victim, now, FREE_FAILURES);
    assert.ok(lockedFor(victim, now) > 0);
    for (let i = 0; i < 25_000; i++) fail({ address: `made-up-${i}@test.local` }, now + 1);
    assert.ok(lockedFor(victim, now + 2) > 0, "other traffic lifted the lock");
    assert.ok(throttleSize().addresses <= 10_000, `${throttleSize().addresses} addresses held`);
  });

  it("stays locked through other accounts' failures and sign-ins", () => {
    const now = Date.now();
    const victim = newUser();
    fail(victim, now, FREE_FAILURES);
    for (let i = 0; i < 200; i++) {
      const other = newUser();
      fail(other, now, 2);
      const start = startAttempt(other, now);
      assert.ok(start.ok);
      start.attempt.succeeded();
    }
    assert.ok(lockedFor(victim, now) > 0);
  });

  it("opens when its pause is over, for one check at a time, and doubles the pause at the next failure", () => {
    const now = Date.now();
    const key = newUser();
    fail(key, now, FREE_FAILURES);
    const first = lockedFor(key, now);
    assert.equal(first, 30_000);
    const later = now + first;
    const one = startAttempt(key, later);
    assert.ok(one.ok);
    assert.equal(startAttempt(key, later).ok, false, "a second check while the first is under way");
    one.attempt.failed(later);
    assert.equal(lockedFor(key, later), 60_000);
  });
});

describe("checks under way", () => {
  it("take the places of the failures left, so guesses at once cannot outrun the lock", () => {
    const now = Date.now();
    const key = newUser();
    fail(key, now, 2);
    const started = Array.from({ length: 10 }, () => startAttempt(key, now));
    const taken = started.filter((s) => s.ok);
    assert.equal(taken.length, FREE_FAILURES - 2);
    for (const s of started) if (!s.ok) assert.ok(s.waitMs > 0);
    for (const s of taken) if (s.ok) s.attempt.failed(now);
    assert.ok(lockedFor(key, now) > 0);
  });

  it("give their place back when they end without an answer, and a right password starts the count again", () => {
    const now = Date.now();
    const key = newUser();
    fail(key, now, FREE_FAILURES - 1);
    const broken = startAttempt(key, now);
    assert.ok(broken.ok);
    broken.attempt.abandoned();
    broken.attempt.failed(now); // settling twice counts once
    const right = startAttempt(key, now);
    assert.ok(right.ok, "the abandoned check kept its place or counted");
    right.attempt.succeeded();
    fail(key, now, FREE_FAILURES - 1);
    assert.equal(lockedFor(key, now), 0);
  });
});
