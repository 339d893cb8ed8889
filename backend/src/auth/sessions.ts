// Sign-in sessions and their rotating refresh tokens, in memory. A refresh token works once;
// using it again (or after sign-out) is refused, and a reused token ends its whole session.
// One grace: the token just replaced may be presented again for a few seconds (a page that
// reloaded while its refresh was answered) and then yields the token that replaced it.
//
// Records are freed as they stop mattering: a session keeps only its last few used tokens (enough
// to notice a stolen one coming back), an ended session only its newest token and only for a
// while (so its page is told the session ended), and a session unused for long is forgotten.
import { createHash, randomBytes, randomUUID } from "node:crypto";

export interface AuthSession {
  id: string;
  userId: string;
  createdAt: string;
  revoked: boolean;
  // Digest of the session's newest refresh token.
  latest: string;
  // Digests of the tokens it still keeps records of, oldest first; the last is `latest`.
  tokens: string[];
  lastUsed: number;
  endedAt: number | null;
}

interface RefreshRecord {
  sessionId: string;
  usedAt: number | null;
  // The token that replaced this one, kept only for the grace period.
  replacement: string | null;
}

const REUSE_GRACE_MS = 10_000;
// Used tokens a session keeps records of; an older one presented again is simply not found.
const USED_TOKENS_KEPT = 10;
// How long an ended session still answers that it ended.
const ENDED_MEMORY_MS = 60 * 60_000;
// A session neither refreshed nor used for this long has expired.
const IDLE_LIFE_MS = 7 * 24 * 60 * 60_000;
const SWEEP_EVERY_MS = 60_000;

const sessions = new Map<string, AuthSession>();
// Keyed by the SHA-256 of the token, so the map never holds a usable token.
const refreshTokens = new Map<string, RefreshRecord>();
let lastSweep = 0;

const digest = (token: string) => createHash("sha256").update(token).digest("base64url");

const expired = (session: AuthSession, now: number) => now - session.lastUsed > IDLE_LIFE_MS;

function forget(session: AuthSession): void {
  for (const t of session.tokens) refreshTokens.delete(t);
  sessions.delete(session.id);
}

// Frees ended and expired sessions; runs at most once a minute, on the calls that add records.
function sweep(now: number): void {
  if (now >= lastSweep && now - lastSweep < SWEEP_EVERY_MS) return;
  lastSweep = now;
  for (const session of sessions.values()) {
    if ((session.endedAt !== null && now - session.endedAt > ENDED_MEMORY_MS) || expired(session, now)) forget(session);
  }
}

function newRefreshToken(session: AuthSession): string {
  const token = randomBytes(24).toString("base64url");
  session.latest = digest(token);
  session.tokens.push(session.latest);
  refreshTokens.set(session.latest, { sessionId: session.id, usedAt: null, replacement: null });
  while (session.tokens.length > USED_TOKENS_KEPT + 1) refreshTokens.delete(session.tokens.shift() as string);
  return token;
}

function end(session: AuthSession, now: number): void {
  if (session.revoked) return;
  session.revoked = true;
  session.endedAt = now;
  // Only the newest token can still be presented by its own page; the used ones prove nothing more.
  for (const t of session.tokens.slice(0, -1)) refreshTokens.delete(t);
  session.tokens = session.tokens.slice(-1);
}

export function startSession(userId: string, now = Date.now()): { session: AuthSession; refreshToken: string } {
  sweep(now);
  const session: AuthSession = {
    id: randomUUID(),
    userId,
    createdAt: new Date(now).toISOString(),
    revoked: false,
    latest: "",
    tokens: [],
    lastUsed: now,
    endedAt: null,
  };
  sessions.set(session.id, session);
  return { session, refreshToken: newRefreshToken(session) };
}

export type RotateResult =
  | { ok: true; session: AuthSession; refreshToken: string }
  | { ok: false; reason: "not_found" | "already_used" | "revoked" };

export function rotateRefreshToken(token: string, now = Date.now()): RotateResult {
  sweep(now);
  const record = refreshTokens.get(digest(token));
  if (!record) return { ok: false, reason: "not_found" };
  const session = sessions.get(record.sessionId);
  if (!session || session.revoked) return { ok: false, reason: "revoked" };
  if (expired(session, now)) {
    forget(session);
    return { ok: false, reason: "not_found" };
  }
  if (record.usedAt !== null) {
    const replacement = record.replacement;
    if (replacement && now - record.usedAt <= REUSE_GRACE_MS && digest(replacement) === session.latest) {
      session.lastUsed = now;
      return { ok: true, session, refreshToken: replacement };
    }
    end(session, now);
    return { ok: false, reason: "already_used" };
  }
  const next = newRefreshToken(session);
  record.usedAt = now;
  record.replacement = next;
  session.lastUsed = now;
  setTimeout(() => {
    record.replacement = null;
  }, REUSE_GRACE_MS).unref();
  return { ok: true, session, refreshToken: next };
}

export function activeSession(id: string, now = Date.now()): AuthSession | undefined {
  const session = sessions.get(id);
  if (!session || session.revoked || expired(session, now)) return undefined;
  session.lastUsed = now;
  return session;
}

export function revokeSessions(userId: string, sessionId: string, scope: "global" | "local" | "others", now = Date.now()): void {
  for (const s of sessions.values()) {
    if (s.userId !== userId) continue;
    const isThis = s.id === sessionId;
    if (scope === "global" || (scope === "local" && isThis) || (scope === "others" && !isThis)) end(s, now);
  }
}

/** How many sessions and refresh-token records are held, for the tests of their freeing. */
export function sessionStats(): { sessions: number; refreshRecords: number } {
  return { sessions: sessions.size, refreshRecords: refreshTokens.size };
}
