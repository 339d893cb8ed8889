// Signing secret and anonymous key of the stand-in sign-in service. The run and test scripts pass
// them in the environment; a backend started by hand falls back to the checkout's .local/backend.env.
import { randomBytes } from "node:crypto";
import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { signJwt } from "../jwt.ts";

export const backendRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
// The issuer of every token this service signs, the anonymous key included.
export const TOKEN_ISSUER = "tallowmere-local";

export const localEnvFile = path.resolve(backendRoot, "..", ".local", "backend.env");

// Made once per checkout, as the scripts do, so a backend started first (unit tests) and the
// page build that follows agree on the secret and the anonymous key.
export function ensureLocalEnv(): void {
  if (existsSync(localEnvFile)) return;
  const secret = randomBytes(32).toString("base64url");
  const anonKey = signJwt({ iss: TOKEN_ISSUER, role: "anon", iat: Math.floor(Date.now() / 1000) }, secret);
  mkdirSync(path.dirname(localEnvFile), { recursive: true });
  try {
    writeFileSync(localEnvFile, `BACKEND_JWT_SECRET=${secret}\nBACKEND_ANON_KEY=${anonKey}\n`, {
      mode: 0o600,
      flag: "wx",
    });
  } catch (error) {
    // Another process made it at the same moment; theirs is kept.
    if ((error as NodeJS.ErrnoException).code !== "EEXIST") throw error;
  }
}

function readLocalEnv(): Record<string, string> {
  try {
    ensureLocalEnv();
  } catch {
    // An unwritable checkout: no local settings.
  }
  if (!existsSync(localEnvFile)) return {};
  const env: Record<string, string> = {};
  for (const line of readFileSync(localEnvFile, "utf8").split("\n")) {
    const eq = line.indexOf("=");
    if (eq > 0) env[line.slice(0, eq).trim()] = line.slice(eq + 1).trim();
  }
  return env;
}

export interface AuthConfig {
  secret: string;
  // The anonymous key the deployment hands to the page, when one is configured.
  anonKey: string | null;
  defaultTokenTtl: number;
  testHooks: boolean;
  usersFile: string;
  // Sign-in sessions, beside the users file unless set apart.
  sessionsFile: string;
}

let cached: AuthConfig | null = null;

export function authConfig(): AuthConfig {
  if (cached) return cached;
  const local = process.env.BACKEND_JWT_SECRET ? {} : readLocalEnv();
  let secret = process.env.BACKEND_JWT_SECRET || local.BACKEND_JWT_SECRET || "";
  if (!secret) {
    // No key a page could know: every sign-in call is refused as "Invalid API key".
    console.warn("[auth] no signing secret available; sign-in is unavailable in this run");
    secret = randomBytes(32).toString("base64url");
  }
  const ttl = Number(process.env.BACKEND_TOKEN_TTL ?? "3600");
  const usersFile = process.env.BACKEND_USERS_FILE || path.join(backendRoot, "data", "users.json");
  cached = {
    secret,
    anonKey: process.env.BACKEND_ANON_KEY || local.BACKEND_ANON_KEY || null,
    defaultTokenTtl: Number.isFinite(ttl) && ttl > 0 ? Math.floor(ttl) : 3600,
    testHooks: process.env.BACKEND_TEST_HOOKS === "1",
    usersFile,
    sessionsFile: process.env.BACKEND_SESSIONS_FILE || path.join(path.dirname(usersFile), "sessions.json"),
  };
  return cached;
}
