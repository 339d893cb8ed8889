// The users file (data/users.json): parsed strictly, written atomically (a temporary file renamed
// over it) and only under a lock file, so concurrent writers never lose each other's users.
import { readFileSync } from "node:fs";
import { replaceFileNow, withFileLock } from "./data-file.ts";

export { fileVersion } from "./data-file.ts";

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

export function writeUsersFile(file: string, users: StoredUser[]): void {
  replaceFileNow(file, JSON.stringify({ users }, null, 2) + "\n");
}

/** Runs the change with the file's lock held; waits for another writer, gives up after a while. */
export function withUsersFileLock<T>(file: string, change: () => T | Promise<T>): Promise<T> {
  return withFileLock(file, change);
}
