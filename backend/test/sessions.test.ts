// Sign-in sessions in-process, where thousands of refreshes and days of waiting cost nothing: the
// records they leave behind are freed, and reuse of a recent token still ends its session.
import assert from "node:assert/strict";
import { beforeEach, describe, it } from "node:test";
import { SessionBook } from "../src/auth/session-book.ts";

const DAY = 24 * 60 * 60_000;
let book: SessionBook;
beforeEach(() => {
  book = new SessionBook();
});
let counter = 0;
const newUserId = () => `user-${++counter}`;

function refreshed(token: string, now: number): string {
  const result = book.rotate(token, now);
  assert.ok(result.ok, `refresh refused: ${result.ok ? "" : result.reason}`);
  return result.refreshToken;
}

describe("refresh-token records", () => {
  it("of a session refreshed thousands of times stay a handful", () => {
    const now = Date.now();
    let { refreshToken: token } = book.start(newUserId(), now);
    for (let i = 1; i <= 30_000; i++) token = refreshed(token, now + i * 1000);
    assert.deepEqual(book.stats(), { sessions: 1, refreshRecords: 11 });
  });

  it("still tell a recently used token coming back, and that ends the session", () => {
    const now = Date.now();
    const { session, refreshToken: first } = book.start(newUserId(), now);
    let token = refreshed(first, now);
    const stolen = token;
    for (let i = 1; i <= 5; i++) token = refreshed(token, now + i * 20_000);
    assert.deepEqual(book.rotate(stolen, now + 200_000), { ok: false, reason: "already_used" });
    assert.equal(book.active(session.id, now + 200_000), undefined);
    assert.deepEqual(book.rotate(token, now + 200_000), { ok: false, reason: "revoked" });
  });

  it("of a signed-out session are freed but for its newest token, which says the session ended, and then that too", () => {
    const now = Date.now();
    const user = newUserId();
    const { session, refreshToken } = book.start(user, now);
    let token = refreshToken;
    for (let i = 1; i <= 5; i++) token = refreshed(token, now + i * 20_000);
    assert.deepEqual(book.stats(), { sessions: 1, refreshRecords: 6 });
    book.revoke(user, session.id, "global", now + 200_000);
    assert.deepEqual(book.stats(), { sessions: 1, refreshRecords: 1 });
    assert.deepEqual(book.rotate(token, now + 200_000), { ok: false, reason: "revoked" });

    // The next sign-in after a while clears what has ended.
    book.start(newUserId(), now + 2 * 60 * 60_000);
    assert.deepEqual(book.rotate(token, now + 2 * 60 * 60_000), { ok: false, reason: "not_found" });
    assert.deepEqual(book.stats(), { sessions: 1, refreshRecords: 1 });
  });

  it("of a session left unused for weeks are freed, and its token refused", () => {
    const now = Date.now();
    const { session, refreshToken: token } = book.start(newUserId(), now);
    const weeksLater = now + 30 * DAY;
    assert.equal(book.active(session.id, weeksLater), undefined);
    assert.deepEqual(book.rotate(token, weeksLater), { ok: false, reason: "not_found" });
    assert.deepEqual(book.stats(), { sessions: 0, refreshRecords: 0 });
  });

  it("of a session in use are kept, however long it lives", () => {
    const now = Date.now();
    const { session, refreshToken: token } = book.start(newUserId(), now);
    for (let day = 1; day <= 30; day++) assert.ok(book.active(session.id, now + day * DAY), `day ${day}`);
    assert.ok(book.rotate(token, now + 30 * DAY).ok);
  });
});

describe("a book written down and read back", () => {
  const reread = (now: number) => SessionBook.fromDocument(JSON.parse(JSON.stringify(book.toDocument(now))));

  it("goes on where it stopped: open sessions, the refresh each one is owed, and those that ended", () => {
    const now = Date.now();
    const open = book.start(newUserId(), now);
    const signedOutUser = newUserId();
    const signedOut = book.start(signedOutUser, now);
    book.revoke(signedOutUser, signedOut.session.id, "local", now);

    const again = reread(now + 1000);
    assert.deepEqual(again.stats(), book.stats());
    assert.equal(again.active(open.session.id, now + 1000)?.userId, open.session.userId);
    assert.equal(again.active(signedOut.session.id, now + 1000), undefined);
    assert.deepEqual(again.rotate(signedOut.refreshToken, now + 1000), { ok: false, reason: "revoked" });
    assert.ok(again.rotate(open.refreshToken, now + 1000).ok);
  });

  it("keeps the grace of a token just replaced, and only while it lasts", () => {
    const now = Date.now();
    const { refreshToken: first } = book.start(newUserId(), now);
    const second = refreshed(first, now);

    const withinGrace = reread(now + 5_000).rotate(first, now + 5_000);
    assert.ok(withinGrace.ok && withinGrace.refreshToken === second);

    const afterGrace = reread(now + 60_000);
    assert.deepEqual(afterGrace.rotate(first, now + 60_000), { ok: false, reason: "already_used" });
  });

  it("holds no token a reader of the file could use", () => {
    const now = Date.now();
    const { refreshToken: first } = book.start(newUserId(), now);
    const second = refreshed(first, now);
    const text = JSON.stringify(book.toDocument(now));
    for (const token of [first, second]) assert.ok(!text.includes(token));
  });

  for (const [label, doc] of [
    ["not JSON's object", "sessions"],
    ["of another version", { version: 2, sessions: [] }],
    ["without a list", { version: 1 }],
    [
      "with a session that has no tokens",
      {
        version: 1,
        sessions: [{ id: "a", userId: "u", createdAt: "", revoked: false, lastUsed: 1, endedAt: null, tokens: [] }],
      },
    ],
    [
      "with a time that is text",
      {
        version: 1,
        sessions: [
          {
            id: "a",
            userId: "u",
            createdAt: "",
            revoked: false,
            lastUsed: "1",
            endedAt: null,
            tokens: [{ digest: "d", usedAt: null, replacement: null }],
          },
        ],
      },
    ],
  ] as const) {
    it(`is refused when it is ${label}`, () => {
      assert.throws(() => SessionBook.fromDocument(doc), { name: "SessionsDocumentError" });
    });
  }
});
