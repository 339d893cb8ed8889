// Sign-in sessions in-process, where thousands of refreshes and days of waiting cost nothing: the
// records they leave behind are freed, and reuse of a recent token still ends its session.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { activeSession, revokeSessions, rotateRefreshToken, sessionStats, startSession } from "../src/auth/sessions.ts";

const DAY = 24 * 60 * 60_000;
// Each test lives in an era of its own, so far after the one before that everything of the earlier
// test has expired when its first session starts: the counts below are this test's alone.
let era = 0;
const nextEra = () => Date.now() + ++era * 1000 * DAY;
let counter = 0;
const newUserId = () => `user-${++counter}`;

function refreshed(token: string, now: number): string {
  const result = rotateRefreshToken(token, now);
  assert.ok(result.ok, `refresh refused: ${result.ok ? "" : result.reason}`);
  return result.refreshToken;
}

describe("refresh-token records", () => {
  it("of a session refreshed thousands of times stay a handful", () => {
    const now = nextEra();
    let { refreshToken: token } = startSession(newUserId(), now);
    for (let i = 1; i <= 30_000; i++) token = refreshed(token, now + i * 1000);
    assert.deepEqual(sessionStats(), { sessions: 1, refreshRecords: 11 });
  });

  it("still tell a recently used token coming back, and that ends the session", () => {
    const now = nextEra();
    const { session, refreshToken: first } = startSession(newUserId(), now);
    let token = refreshed(first, now);
    const stolen = token;
    for (let i = 1; i <= 5; i++) token = refreshed(token, now + i * 20_000);
    assert.deepEqual(rotateRefreshToken(stolen, now + 200_000), { ok: false, reason: "already_used" });
    assert.equal(activeSession(session.id, now + 200_000), undefined);
    assert.deepEqual(rotateRefreshToken(token, now + 200_000), { ok: false, reason: "revoked" });
  });

  it("of a signed-out session are freed but for its newest token, which says the session ended, and then that too", () => {
    const now = nextEra();
    const user = newUserId();
    let { session, refreshToken: token } = startSession(user, now);
    for (let i = 1; i <= 5; i++) token = refreshed(token, now + i * 20_000);
    assert.deepEqual(sessionStats(), { sessions: 1, refreshRecords: 6 });
    revokeSessions(user, session.id, "global", now + 200_000);
    assert.deepEqual(sessionStats(), { sessions: 1, refreshRecords: 1 });
    assert.deepEqual(rotateRefreshToken(token, now + 200_000), { ok: false, reason: "revoked" });

    // The next sign-in after a while clears what has ended.
    startSession(newUserId(), now + 2 * 60 * 60_000);
    assert.deepEqual(rotateRefreshToken(token, now + 2 * 60 * 60_000), { ok: false, reason: "not_found" });
    assert.deepEqual(sessionStats(), { sessions: 1, refreshRecords: 1 });
  });

  it("of a session left unused for weeks are freed, and its token refused", () => {
    const now = nextEra();
    const { session, refreshToken: token } = startSession(newUserId(), now);
    const weeksLater = now + 30 * DAY;
    assert.equal(activeSession(session.id, weeksLater), undefined);
    assert.deepEqual(rotateRefreshToken(token, weeksLater), { ok: false, reason: "not_found" });
    assert.deepEqual(sessionStats(), { sessions: 0, refreshRecords: 0 });
  });

  it("of a session in use are kept, however long it lives", () => {
    const now = nextEra();
    const { session, refreshToken: token } = startSession(newUserId(), now);
    for (let day = 1; day <= 30; day++) assert.ok(activeSession(session.id, now + day * DAY), `day ${day}`);
    assert.ok(rotateRefreshToken(token, now + 30 * DAY).ok);
  });
});
