// Users of the sign-in service: the users file (data/users.json), read again whenever another
// process (add-user) changed it; test runs may add users that live only in memory.
import { randomUUID } from "node:crypto";
import { authConfig } from "./config.ts";
import { hashPassword } from "./passwords.ts";
import { fileVersion, readUsersFile, type StoredUser } from "./users-file.ts";

export type { StoredUser } from "./users-file.ts";

const emailKey = (email: string) => email.trim().toLowerCase();

let fileUsers = new Map<string, StoredUser>();
let loadedVersion: string | null = null;
const memoryUsers = new Map<string, StoredUser>();

/** Reads the users file when it changed since the last read; throws when it is damaged. */
export function loadUsers(): void {
  const file = authConfig().usersFile;
  const version = fileVersion(file);
  if (version === loadedVersion) return;
  const next = new Map<string, StoredUser>();
  for (const u of readUsersFile(file)) next.set(emailKey(u.email), u);
  fileUsers = next;
  loadedVersion = version;
}

let reportedVersion: string | null = null;
function current(): void {
  try {
    loadUsers();
  } catch (error) {
    // A damaged rewrite while running keeps the users read before; said once per version.
    const version = fileVersion(authConfig().usersFile);
    if (version !== reportedVersion) console.error(`[auth] ${(error as Error).message}; keeping the users read before`);
    reportedVersion = version;
  }
}

export function findUserByEmail(email: string): StoredUser | undefined {
  current();
  const key = emailKey(email);
  return memoryUsers.get(key) ?? fileUsers.get(key);
}

export function findUserById(id: string): StoredUser | undefined {
  current();
  for (const u of memoryUsers.values()) if (u.id === id) return u;
  for (const u of fileUsers.values()) if (u.id === id) return u;
  return undefined;
}

/** Whether the user lives only in this process (a test user), and goes with it. */
export function livesInMemory(user: StoredUser): boolean {
  return memoryUsers.get(emailKey(user.email)) === user;
}

export async function addMemoryUser(
  email: string,
  password: string,
  metadata: Record<string, unknown>,
  tokenTtl?: number,
): Promise<StoredUser> {
  const user: StoredUser = {
    id: randomUUID(),
    email,
    password_hash: await hashPassword(password),
    user_metadata: metadata,
    created_at: new Date().toISOString(),
    ...(tokenTtl ? { token_ttl: tokenTtl } : {}),
  };
  memoryUsers.set(emailKey(email), user);
  return user;
}

// The user record as the sign-in service's clients expect it.
export function publicUser(user: StoredUser, lastSignIn?: string) {
  return {
    id: user.id,
    aud: "authenticated",
    role: "authenticated",
    email: user.email,
    email_confirmed_at: user.created_at,
    phone: "",
    confirmed_at: user.created_at,
    last_sign_in_at: lastSignIn ?? user.created_at,
    app_metadata: { provider: "email", providers: ["email"] },
    user_metadata: user.user_metadata,
    identities: [],
    created_at: user.created_at,
    updated_at: user.created_at,
    is_anonymous: false,
  };
}
