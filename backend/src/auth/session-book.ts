// Sign-in sessions and their rotating refresh tokens. A refresh token works once; using it again
// (or after sign-out) is refused, and a reused token ends its whole session. One grace: the token
// just replaced may be presented again for a few seconds (a page that reloaded while its refresh
// was answered) and then yields the token that replaced it.
//
// Records are freed as they stop mattering: a session keeps only its last few used tokens (enough
// to notice a stolen one coming back), an ended session only its newest token and only for a
// while (so its page is told the session ended), and a session unused for long is forgotten.
//
// No usable token is held: records are keyed by a token's SHA-256, and the replacement kept for
// the grace is sealed with a key only the replaced token gives. So the book can be written to disk.
import { createCipheriv, createDecipheriv, createHash, randomBytes, randomUUID } from "node:crypto";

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
  // The token that replaced this one, sealed, kept only for the grace period.
  replacement: string | null;
}

export const REUSE_GRACE_MS = 10_000;
// Used tokens a session keeps records of; an older one presented again is simply not found.
const USED_TOKENS_KEPT = 10;
// How long an ended session still answers that it ended.
const ENDED_MEMORY_MS = 60 * 60_000;
// A session neither refreshed nor used for this long has expired.
export const IDLE_LIFE_MS = 7 * 24 * 60 * 60_000;
const SWEEP_EVERY_MS = 60_000;

const digest = (token: string) => createHash("sha256").update(token).digest("base64url");

// A key that only the token itself gives: its digest above names the record and opens nothing.
const sealingKey = (token: string) => createHash("sha256").update("refresh-grace\0").update(token).digest();

function seal(secret: string, token: string): string {
  const iv = randomBytes(12);
  const cipher = createCipheriv("aes-256-gcm", sealingKey(token), iv);
  const body = Buffer.concat([cipher.update(secret, "utf8"), cipher.final()]);
  return [iv, cipher.getAuthTag(), body].map((b) => b.toString("base64url")).join(".");
}

function unseal(sealed: string, token: string): string | null {
  const [iv, tag, body] = sealed.split(".").map((p) => Buffer.from(p, "base64url"));
  if (!iv || !tag || !body) return null;
  try {
    const decipher = createDecipheriv("aes-256-gcm", sealingKey(token), iv);
    decipher.setAuthTag(tag);
    return Buffer.concat([decipher.update(body), decipher.final()]).toString("utf8");
  } catch {
    return null;
  }
}

export type RotateResult =
  | { ok: true; session: AuthSession; refreshToken: string }
  | { ok: false; reason: "not_found" | "already_used" | "revoked" };

export type RevokeScope = "global" | "local" | "others";

/** The stored form of the book: what a restart needs to go on where it stopped. */
export interface SessionsDocument {
  version: 1;
  sessions: Array<{
    id: string;
    userId: string;
    createdAt: string;
    revoked: boolean;
    lastUsed: number;
    endedAt: number | null;
    // Oldest first; the last is the session's newest token.
    tokens: Array<{ digest: string; usedAt: number | null; replacement: string | null }>;
  }>;
}

export class SessionsDocumentError extends Error {
  constructor(reason: string) {
    super(reason);
    this.name = "SessionsDocumentError";
  }
}

export class SessionBook {
  private readonly sessions = new Map<string, AuthSession>();
  private readonly refreshTokens = new Map<string, RefreshRecord>();
  private lastSweep = 0;

  private expired(session: AuthSession, now: number): boolean {
    return now - session.lastUsed > IDLE_LIFE_MS;
  }

  private forget(session: AuthSession): void {
    for (const t of session.tokens) this.refreshTokens.delete(t);
    this.sessions.delete(session.id);
  }

  // Frees ended and expired sessions; runs at most once a minute, on the calls that add records.
  private sweep(now: number): void {
    if (now >= this.lastSweep && now - this.lastSweep < SWEEP_EVERY_MS) return;
    this.lastSweep = now;
    for (const session of this.sessions.values()) {
      const endedLongAgo = session.endedAt !== null && now - session.endedAt > ENDED_MEMORY_MS;
      if (endedLongAgo || this.expired(session, now)) this.forget(session);
    }
  }

  private newRefreshToken(session: AuthSession): string {
    const token = randomBytes(24).toString("base64url");
    session.latest = digest(token);
    session.tokens.push(session.latest);
    this.refreshTokens.set(session.latest, { sessionId: session.id, usedAt: null, replacement: null });
    while (session.tokens.length > USED_TOKENS_KEPT + 1) this.refreshTokens.delete(session.tokens.shift() as string);
    return token;
  }

  private end(session: AuthSession, now: number): void {
    if (session.revoked) return;
    session.revoked = true;
    session.endedAt = now;
    // Only the newest token can still be presented by its own page; the used ones prove nothing more.
    for (const t of session.tokens.slice(0, -1)) this.refreshTokens.delete(t);
    session.tokens = session.tokens.slice(-1);
  }

  start(userId: string, now = Date.now()): { session: AuthSession; refreshToken: string } {
    this.sweep(now);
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
    this.sessions.set(session.id, session);
    return { session, refreshToken: this.newRefreshToken(session) };
  }

  rotate(token: string, now = Date.now()): RotateResult {
    this.sweep(now);
    const record = this.refreshTokens.get(digest(token));
    if (!record) return { ok: false, reason: "not_found" };
    const session = this.sessions.get(record.sessionId);
    if (!session || session.revoked) return { ok: false, reason: "revoked" };
    if (this.expired(session, now)) {
      this.forget(session);
      return { ok: false, reason: "not_found" };
    }
    if (record.usedAt !== null) {
      const withinGrace = record.replacement !== null && now - record.usedAt <= REUSE_GRACE_MS;
      const replacement = withinGrace ? unseal(record.replacement as string, token) : null;
      if (replacement && digest(replacement) === session.latest) {
        session.lastUsed = now;
        return { ok: true, session, refreshToken: replacement };
      }
      this.end(session, now);
      return { ok: false, reason: "already_used" };
    }
    const next = this.newRefreshToken(session);
    record.usedAt = now;
    record.replacement = seal(next, token);
    session.lastUsed = now;
    return { ok: true, session, refreshToken: next };
  }

  /** Whether the token is one the book holds a record of. */
  knows(token: string): boolean {
    return this.refreshTokens.has(digest(token));
  }

  /** The open session of that id; counts as a use of it. */
  active(id: string, now = Date.now()): AuthSession | undefined {
    const session = this.sessions.get(id);
    if (!session || session.revoked || this.expired(session, now)) return undefined;
    session.lastUsed = Math.max(session.lastUsed, now);
    return session;
  }

  revoke(userId: string, sessionId: string, scope: RevokeScope, now = Date.now()): void {
    for (const s of this.sessions.values()) {
      if (s.userId !== userId) continue;
      const isThis = s.id === sessionId;
      if (scope === "global" || (scope === "local" && isThis) || (scope === "others" && !isThis)) this.end(s, now);
    }
  }

  /** Carries the later use of each session over from the other book (a use not yet written). */
  takeLaterUses(uses: ReadonlyMap<string, number>): void {
    for (const [id, at] of uses) {
      const session = this.sessions.get(id);
      if (session && at > session.lastUsed) session.lastUsed = at;
    }
  }

  /** How many sessions and refresh-token records are held, for the tests of their freeing. */
  stats(): { sessions: number; refreshRecords: number } {
    return { sessions: this.sessions.size, refreshRecords: this.refreshTokens.size };
  }

  toDocument(now = Date.now()): SessionsDocument {
    return {
      version: 1,
      sessions: [...this.sessions.values()].map((s) => ({
        id: s.id,
        userId: s.userId,
        createdAt: s.createdAt,
        revoked: s.revoked,
        lastUsed: s.lastUsed,
        endedAt: s.endedAt,
        tokens: s.tokens.map((t) => {
          const record = this.refreshTokens.get(t);
          const inGrace = record?.usedAt != null && now - record.usedAt <= REUSE_GRACE_MS;
          return {
            digest: t,
            usedAt: record?.usedAt ?? null,
            replacement: inGrace ? (record?.replacement ?? null) : null,
          };
        }),
      })),
    };
  }

  /** The book a document describes; throws on anything that is not such a document. */
  static fromDocument(doc: unknown): SessionBook {
    const book = new SessionBook();
    const fail = (reason: string): never => {
      throw new SessionsDocumentError(reason);
    };
    const d = doc as Partial<SessionsDocument> | null;
    if (typeof d !== "object" || d === null || d.version !== 1 || !Array.isArray(d.sessions))
      fail("not a sessions document");
    const isTime = (v: unknown) => typeof v === "number" && Number.isFinite(v);
    for (const [i, s] of (d as SessionsDocument).sessions.entries()) {
      const ok =
        typeof s === "object" &&
        s !== null &&
        typeof s.id === "string" &&
        typeof s.userId === "string" &&
        typeof s.createdAt === "string" &&
        typeof s.revoked === "boolean" &&
        isTime(s.lastUsed) &&
        (s.endedAt === null || isTime(s.endedAt)) &&
        Array.isArray(s.tokens) &&
        s.tokens.length > 0 &&
        s.tokens.every(
          (t) =>
            typeof t === "object" &&
            t !== null &&
            typeof t.digest === "string" &&
            (t.usedAt === null || isTime(t.usedAt)) &&
            (t.replacement === null || typeof t.replacement === "string"),
        );
      if (!ok) fail(`session ${i} is incomplete`);
      const tokens = s.tokens.map((t) => t.digest);
      book.sessions.set(s.id, {
        id: s.id,
        userId: s.userId,
        createdAt: s.createdAt,
        revoked: s.revoked,
        latest: tokens[tokens.length - 1],
        tokens,
        lastUsed: s.lastUsed,
        endedAt: s.endedAt,
      });
      for (const t of s.tokens)
        book.refreshTokens.set(t.digest, { sessionId: s.id, usedAt: t.usedAt, replacement: t.replacement });
    }
    return book;
  }
}
