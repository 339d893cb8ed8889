// Sign-in sessions and their rotating refresh tokens, in memory. A refresh token works once;
// using it again (or after sign-out) is refused, and a reused token ends its whole session.
// One grace: the token just replaced may be presented again for a few seconds (a page that
// reloaded while its refresh was answered) and then yields the token that replaced it.
import { createHash, randomBytes, randomUUID } from "node:crypto";

export interface AuthSession {
  id: string;
  userId: string;
  createdAt: string;
  revoked: boolean;
  // Digest of the session's newest refresh token.
  latest: string;
}

interface RefreshRecord {
  sessionId: string;
  usedAt: number | null;
  // The token that replaced this one, kept only for the grace period.
  replacement: string | null;
}

const REUSE_GRACE_MS = 10_000;

const sessions = new Map<string, AuthSession>();
// Keyed by the SHA-256 of the token, so the map never holds a usable token.
const refreshTokens = new Map<string, RefreshRecord>();

const digest = (token: string) => createHash("sha256").update(token).digest("base64url");

function newRefreshToken(session: AuthSession): string {
  const token = randomBytes(24).toString("base64url");
  session.latest = digest(token);
  refreshTokens.set(session.latest, { sessionId: session.id, usedAt: null, replacement: null });
  return token;
}

export function startSession(userId: string): { session: AuthSession; refreshToken: string } {
  const session: AuthSession = {
    id: randomUUID(),
    userId,
    createdAt: new Date().toISOString(),
    revoked: false,
    latest: "",
  };
  sessions.set(session.id, session);
  return { session, refreshToken: newRefreshToken(session) };
}

export type RotateResult =
  | { ok: true; session: AuthSession; refreshToken: string }
  | { ok: false; reason: "not_found" | "already_used" | "revoked" };

export function rotateRefreshToken(token: string, now = Date.now()): RotateResult {
  const record = refreshTokens.get(digest(token));
  if (!record) return { ok: false, reason: "not_found" };
  const session = sessions.get(record.sessionId);
  if (!session || session.revoked) return { ok: false, reason: "revoked" };
  if (record.usedAt !== null) {
    const replacement = record.replacement;
    if (replacement && now - record.usedAt <= REUSE_GRACE_MS && digest(replacement) === session.latest) {
      return { ok: true, session, refreshToken: replacement };
    }
    session.revoked = true;
    return { ok: false, reason: "already_used" };
  }
  const next = newRefreshToken(session);
  record.usedAt = now;
  record.replacement = next;
  setTimeout(() => {
    record.replacement = null;
  }, REUSE_GRACE_MS).unref();
  return { ok: true, session, refreshToken: next };
}

export function activeSession(id: string): AuthSession | undefined {
  const session = sessions.get(id);
  return session && !session.revoked ? session : undefined;
}

export function revokeSessions(userId: string, sessionId: string, scope: "global" | "local" | "others"): void {
  for (const s of sessions.values()) {
    if (s.userId !== userId) continue;
    const isThis = s.id === sessionId;
    if (scope === "global" || (scope === "local" && isThis) || (scope === "others" && !isThis)) s.revoked = true;
  }
}
