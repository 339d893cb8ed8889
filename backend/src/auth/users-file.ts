// The users file (data/users.json): parsed strictly, written atomically (a temporary file renamed
// over it) and only under a lock file, so concurrent writers never lose each other's users.
import { closeSync, openSync, readFileSync, renameSync, rmSync, statSync, writeFileSync } from "node:fs";
import { randomBytes } from "node:crypto";

export interface StoredUser {
  id: string;
  email: string;
  password_hash: string;
  user_metadata: Record<string, unknown>;
  created_at: string;
  // Test users only: lifetime of their access tokens in seconds.
  token_ttl?: number;
}

export class UsersFileError extends Error {
  constructor(file: string, reason: string) {
    super(`the users file ${file} is damaged (${reason}); fix or remove it`);
    this.name = "UsersFileError";
  }
}

/** The users of the file's text; throws on anything that is not a users document. */
export function parseUsersFile(text: string, file = "users file"): StoredUser[] {
  let doc: unknown;
  try {
    doc = JSON.parse(text);
  } catch (error) {
    throw new UsersFileError(file, (error as Error).message);
  }
  const list = (doc as { users?: unknown } | null)?.users;
  if (!Array.isArray(list)) throw new UsersFileError(file, 'no "users" list');
  return list.map((u: unknown, i) => {
    const user = u as Partial<StoredUser> | null;
    if (typeof user?.id !== "string" || typeof user.email !== "string" || typeof user.password_hash !== "string") {
      throw new UsersFileError(file, `entry ${i} lacks id, email or password_hash`);
    }
    const metadata = typeof user.user_metadata === "object" && user.user_metadata !== null ? user.user_metadata : {};
    return { ...user, user_metadata: metadata } as StoredUser;
  });
}

/** The file's users, or none when there is no file; throws when the file is damaged. */
export function readUsersFile(file: string): StoredUser[] {
  let text: string;
  try {
    text = readFileSync(file, "utf8");
  } catch (error) {
    if ((error as NodeJS.ErrnoException).code === "ENOENT") return [];
    throw error;
  }
  return parseUsersFile(text, file);
}

/** Identifies a version of the file, to notice changes made by another process. */
export function fileVersion(file: string): string {
  try {
    const s = statSync(file);
    return `${s.mtimeMs}:${s.size}:${s.ino}`;
  } catch {
    return "absent";
  }
}

export function writeUsersFile(file: string, users: StoredUser[]): void {
  const temporary = `${file}.${process.pid}.${randomBytes(4).toString("hex")}.tmp`;
  writeFileSync(temporary, JSON.stringify({ users }, null, 2) + "\n", { mode: 0o600 });
  renameSync(temporary, file);
}

const LOCK_WAIT_MS = 10_000;
// A lock older than this was left by a writer that died.
const STALE_LOCK_MS = 30_000;

/** Runs the change with the file's lock held; waits for another writer, gives up after a while. */
export async function withUsersFileLock<T>(file: string, change: () => T | Promise<T>): Promise<T> {
  const lock = `${file}.lock`;
  const deadline = Date.now() + LOCK_WAIT_MS;
  for (;;) {
    try {
      closeSync(openSync(lock, "wx"));
      break;
    } catch (error) {
      if ((error as NodeJS.ErrnoException).code !== "EEXIST") throw error;
      try {
        if (Date.now() - statSync(lock).mtimeMs > STALE_LOCK_MS) rmSync(lock, { force: true });
      } catch {
        // Gone in the meantime.
      }
      if (Date.now() > deadline) throw new Error(`the users file is locked by another writer (${lock})`);
      await new Promise((resolve) => setTimeout(resolve, 20 + Math.random() * 30));
    }
  }
  try {
    return await change();
  } finally {
    rmSync(lock, { force: true });
  }
}
