// Users of the sign-in service: read from the users file (data/users.json) when first needed;
// test runs may add users that live only in memory.
import { randomUUID } from "node:crypto";
import { existsSync, readFileSync } from "node:fs";
import { authConfig } from "./config.ts";
import { hashPassword } from "./passwords.ts";

export interface StoredUser {
  id: string;
  email: string;
  password_hash: string;
  user_metadata: Record<string, unknown>;
  created_at: string;
  // Test users only: lifetime of their access tokens in seconds.
  token_ttl?: number;
}

export interface UsersFile {
  users: StoredUser[];
}

let users: Map<string, StoredUser> | null = null;

const emailKey = (email: string) => email.trim().toLowerCase();

export function parseUsersFile(text: string): StoredUser[] {
  const doc = JSON.parse(text) as Partial<UsersFile>;
  if (!Array.isArray(doc.users)) throw new Error("users file has no \"users\" list");
  return doc.users.filter(
    (u): u is StoredUser =>
      typeof u?.id === "string" && typeof u.email === "string" && typeof u.password_hash === "string",
  );
}

function loaded(): Map<string, StoredUser> {
  if (users) return users;
  users = new Map();
  const file = authConfig().usersFile;
  if (existsSync(file)) {
    try {
      for (const u of parseUsersFile(readFileSync(file, "utf8"))) {
        users.set(emailKey(u.email), { ...u, user_metadata: u.user_metadata ?? {} });
      }
    } catch (err) {
      console.error("[auth] cannot read the users file:", (err as Error).message);
    }
  }
  return users;
}

export function findUserByEmail(email: string): StoredUser | undefined {
  return loaded().get(emailKey(email));
}

export function findUserById(id: string): StoredUser | undefined {
  for (const u of loaded().values()) if (u.id === id) return u;
  return undefined;
}

export function addMemoryUser(
  email: string,
  password: string,
  metadata: Record<string, unknown>,
  tokenTtl?: number,
): StoredUser {
  const user: StoredUser = {
    id: randomUUID(),
    email,
    password_hash: hashPassword(password),
    user_metadata: metadata,
    created_at: new Date().toISOString(),
    ...(tokenTtl ? { token_ttl: tokenTtl } : {}),
  };
  loaded().set(emailKey(email), user);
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
