// Sign-in sessions and their rotating refresh tokens, in memory. A refresh token works once:
// using it again (or after sign-out) is refused, and a reused token ends its whole session.
import { createHash, randomBytes, randomUUID } from "node:crypto";

export interface AuthSession {
  id: string;
  userId: string;
  createdAt: string;
  revoked: boolean;
}

interface RefreshRecord {
  sessionId: string;
  used: boolean;
}

const sessions = new Map<string, AuthSession>();
// Keyed by the SHA-256 of the token, so the map never holds a usable token.
const refreshTokens = new Map<string, RefreshRecord>();

const digest = (token: string) => createHash("sha256").update(token).digest("base64url");

function newRefreshToken(sessionId: string): string {
  const token = randomBytes(24).toString("base64url");
  refreshTokens.set(digest(token), { sessionId, used: false });
  return token;
}

export function startSession(userId: string): { session: AuthSession; refreshToken: string } {
  const session: AuthSession = { id: randomUUID(), userId, createdAt: new Date().toISOString(), revoked: false };
  sessions.set(session.id, session);
  return { session, refreshToken: newRefreshToken(session.id) };
}

export type RotateResult =
  | { ok: true; session: AuthSession; refreshToken: string }
  | { ok: false; reason: "not_found" | "already_used" | "revoked" };

export function rotateRefreshToken(token: string): RotateResult {
  const record = refreshTokens.get(digest(token));
  if (!record) return { ok: false, reason: "not_found" };
  const session = sessions.get(record.sessionId);
  if (!session || session.revoked) return { ok: false, reason: "revoked" };
  if (record.used) {
    session.revoked = true;
    return { ok: false, reason: "already_used" };
  }
  record.used = true;
  return { ok: true, session, refreshToken: newRefreshToken(session.id) };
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
