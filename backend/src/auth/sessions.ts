// The sign-in sessions of the service, kept on disk beside the users file (data/sessions.json), so
// a restart of the backend signs nobody out: the file is what holds, the book in memory follows it.
//
// A change (a sign-in, a refresh, a sign-out) is answered only once it is on disk. Changes that
// arrive while a write runs go to disk together in the next one. Each write takes the file's lock
// and first reads what another backend on the same file may have written, so two processes never
// lose each other's sessions. A use of a session (a chat request) is noted in memory and reaches
// the disk with the next write: all it moves is when an idle session expires. Users that live only
// in memory (added by tests) have sessions that live there too.
import { readFileSync, renameSync } from "node:fs";
import { authConfig } from "./config.ts";
import { fileVersion, removeLeftovers, replaceFile, withFileLock } from "./data-file.ts";
import { SessionBook, type AuthSession, type RevokeScope, type RotateResult } from "./session-book.ts";

export type { AuthSession, RevokeScope, RotateResult } from "./session-book.ts";

interface Pending {
  change: (book: SessionBook, now: number) => unknown;
  resolve: (value: unknown) => void;
  reject: (error: unknown) => void;
}

class SessionStore {
  private book = new SessionBook();
  // The version of the file the book was read from or last wrote; null: read it again.
  private bookVersion: string | null = null;
  private leftoversRemoved = false;
  private readonly uses = new Map<string, number>();
  private readonly queue: Pending[] = [];
  private draining = false;
  private writes = 0;

  constructor(private readonly file: string) {}

  // The book as the file has it now.
  private current(): SessionBook {
    const version = fileVersion(this.file);
    if (version === this.bookVersion) return this.book;
    if (!this.leftoversRemoved) {
      this.leftoversRemoved = true;
      removeLeftovers(this.file);
    }
    this.book = this.read();
    this.book.takeLaterUses(this.uses);
    this.bookVersion = fileVersion(this.file);
    return this.book;
  }

  private read(): SessionBook {
    let text: string;
    try {
      text = readFileSync(this.file, "utf8");
    } catch (error) {
      if ((error as NodeJS.ErrnoException).code === "ENOENT") return new SessionBook();
      throw error;
    }
    try {
      return SessionBook.fromDocument(JSON.parse(text));
    } catch (error) {
      // Only something outside the backend can damage it: kept aside for a look, and everyone
      // signs in again rather than nobody ever again.
      const aside = `${this.file}.damaged-${Date.now()}`;
      renameSync(this.file, aside);
      console.error(
        `[auth] the sessions file was damaged (${(error as Error).message}); moved to ${aside}, everyone signs in again`,
      );
      return new SessionBook();
    }
  }

  look<T>(look: (book: SessionBook, now: number) => T): T {
    return look(this.current(), Date.now());
  }

  change<T>(change: (book: SessionBook, now: number) => T): Promise<T> {
    return new Promise<T>((resolve, reject) => {
      this.queue.push({ change, resolve: resolve as (value: unknown) => void, reject });
      if (!this.draining) void this.drain();
    });
  }

  noteUse(id: string, now: number): void {
    this.uses.set(id, now);
  }

  private async drain(): Promise<void> {
    this.draining = true;
    try {
      while (this.queue.length > 0) {
        const batch = this.queue.splice(0);
        try {
          const outcomes = await withFileLock(this.file, () => this.apply(batch));
          outcomes.forEach((outcome, i) =>
            outcome.ok ? batch[i].resolve(outcome.value) : batch[i].reject(outcome.error),
          );
        } catch (error) {
          // Not on disk, so not done: the book goes back to what the file holds.
          this.bookVersion = null;
          for (const pending of batch) pending.reject(error);
        }
      }
    } finally {
      this.draining = false;
    }
  }

  private async apply(batch: Pending[]) {
    const book = this.current();
    const now = Date.now();
    const outcomes = batch.map((pending) => {
      try {
        return { ok: true as const, value: pending.change(book, now) };
      } catch (error) {
        return { ok: false as const, error };
      }
    });
    const written = new Map(this.uses);
    await replaceFile(this.file, JSON.stringify(book.toDocument(now)) + "\n", this.stallForTests());
    this.bookVersion = fileVersion(this.file);
    for (const [id, at] of written) if (this.uses.get(id) === at) this.uses.delete(id);
    return outcomes;
  }

  // Test runs may ask one write to stop before its rename, so that a test can kill the process there.
  private stallForTests(): (() => Promise<void>) | undefined {
    const config = authConfig();
    this.writes++;
    if (!config.testHooks || Number(process.env.BACKEND_TEST_STALL_SESSION_WRITE) !== this.writes) return undefined;
    return () => {
      console.log("[test] a sessions write stopped before its rename");
      return new Promise<void>(() => {});
    };
  }
}

let store: SessionStore | null = null;
const kept = () => (store ??= new SessionStore(authConfig().sessionsFile));
// Sessions of users that live only in this process (test users) end with it, and never reach the file.
const passing = new SessionBook();

/** `lasting`: false for a user that lives only in this process. */
export function startSession(userId: string, lasting = true): Promise<{ session: AuthSession; refreshToken: string }> {
  if (!lasting) return Promise.resolve(passing.start(userId));
  return kept().change((book, now) => book.start(userId, now));
}

export async function rotateRefreshToken(token: string): Promise<RotateResult> {
  if (passing.knows(token)) return passing.rotate(token);
  // A token the book never held changes nothing, and costs no write.
  if (!kept().look((book) => book.knows(token))) return { ok: false, reason: "not_found" };
  return kept().change((book, now) => book.rotate(token, now));
}

/** The open session of that id, or undefined when it ended, expired or never was. */
export function activeSession(id: string): AuthSession | undefined {
  const brief = passing.active(id);
  if (brief) return brief;
  const found = kept().look((book, now) => book.active(id, now));
  if (found) kept().noteUse(id, found.lastUsed);
  return found;
}

export async function revokeSessions(
  userId: string,
  sessionId: string,
  scope: RevokeScope,
  lasting = true,
): Promise<void> {
  passing.revoke(userId, sessionId, scope);
  if (lasting) await kept().change((book, now) => book.revoke(userId, sessionId, scope, now));
}
