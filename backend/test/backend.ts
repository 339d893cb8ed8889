// Starts the backend as a child process on a free loopback port, with a users file and secret
// of the test's own, and helpers to talk to it as the page does.
import { spawn, type ChildProcess } from "node:child_process";
import { randomBytes } from "node:crypto";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { signJwt } from "../src/jwt.ts";

/**
 * How long a test waits for a state (a backend up, a line in its log) before it fails. Tests wait
 * for states, never for times; the bound is generous so a busy machine fails nothing that is slow.
 */
export const WAIT_BOUND_MS = 120_000;

/** Resolves once `condition` holds; fails after WAIT_BOUND_MS, naming `what` it waited for. */
export async function until(condition: () => boolean, what: string): Promise<void> {
  const deadline = Date.now() + WAIT_BOUND_MS;
  while (!condition()) {
    if (Date.now() > deadline) throw new Error(`gave up waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 10));
  }
}

export const backendDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
export const APP_ORIGIN = "http://127.0.0.1:14173";

export interface RunningBackend {
  url: string;
  port: number;
  anonKey: string;
  // The signing secret it runs with, so a test can mint tokens the backend would accept by signature.
  secret: string;
  usersFile: string;
  // The settings it was started with, to start it again on the same files and secret.
  env: Record<string, string>;
  child: ChildProcess;
  stdout: () => string;
  stderr: () => string;
  stop: () => Promise<void>;
}

export function tempDir(): string {
  return mkdtempSync(path.join(tmpdir(), "tallowmere-backend-"));
}

export function backendEnv(env: Record<string, string> = {}) {
  const secret = env.BACKEND_JWT_SECRET ?? randomBytes(32).toString("base64url");
  const anonKey =
    env.BACKEND_ANON_KEY ??
    signJwt({ iss: "tallowmere-local", role: "anon", iat: Math.floor(Date.now() / 1000) }, secret);
  const usersFile = env.BACKEND_USERS_FILE ?? path.join(tempDir(), "users.json");
  return {
    anonKey,
    secret,
    usersFile,
    env: {
      ...process.env,
      PORT: "0",
      BACKEND_TEST_HOOKS: "1",
      BACKEND_JWT_SECRET: secret,
      BACKEND_ANON_KEY: anonKey,
      BACKEND_USERS_FILE: usersFile,
      // The page the tests speak for; the checkout's own page ports are not the tests' business.
      BACKEND_ALLOWED_ORIGINS: APP_ORIGIN,
      WEB_DEV_PORT: "",
      WEB_PREVIEW_PORT: "",
      ...env,
    },
  };
}

export function startBackend(env: Record<string, string> = {}, usersJson?: string): Promise<RunningBackend> {
  const settings = backendEnv(env);
  if (usersJson !== undefined) writeFileSync(settings.usersFile, usersJson);
  const child = spawn(process.execPath, ["--import", "tsx", "src/main.ts"], {
    cwd: backendDir,
    env: settings.env,
    stdio: ["ignore", "pipe", "pipe"],
  });
  let out = "";
  let err = "";
  child.stderr?.on("data", (c: Buffer) => (err += c.toString()));
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`backend did not start: ${out}${err}`)), WAIT_BOUND_MS);
    child.once("exit", (code) => {
      clearTimeout(timer);
      reject(new Error(`backend exited with ${code}: ${err}`));
    });
    child.stdout?.on("data", (chunk: Buffer) => {
      out += chunk.toString();
      const m = /listening on (http:\/\/127\.0\.0\.1:(\d+))/.exec(out);
      if (!m) return;
      clearTimeout(timer);
      resolve({
        url: m[1],
        port: Number(m[2]),
        anonKey: settings.anonKey,
        secret: settings.secret,
        usersFile: settings.usersFile,
        env: {
          ...env,
          BACKEND_JWT_SECRET: settings.secret,
          BACKEND_ANON_KEY: settings.anonKey,
          BACKEND_USERS_FILE: settings.usersFile,
        },
        child,
        stdout: () => out,
        stderr: () => err,
        stop: () =>
          new Promise<void>((done) => {
            if (child.exitCode !== null) return done();
            child.once("exit", () => done());
            child.kill("SIGTERM");
          }),
      });
    });
  });
}

/** Runs the backend until it exits (for start-up failures); resolves with its code and stderr. */
export function runBackendToExit(
  env: Record<string, string>,
  usersJson: string,
): Promise<{ code: number | null; stderr: string }> {
  const settings = backendEnv(env);
  writeFileSync(settings.usersFile, usersJson);
  const child = spawn(process.execPath, ["--import", "tsx", "src/main.ts"], {
    cwd: backendDir,
    env: settings.env,
    stdio: ["ignore", "ignore", "pipe"],
  });
  let err = "";
  child.stderr?.on("data", (c: Buffer) => (err += c.toString()));
  const timer = setTimeout(() => child.kill("SIGKILL"), WAIT_BOUND_MS);
  return new Promise((resolve) =>
    child.once("exit", (code) => {
      clearTimeout(timer);
      resolve({ code, stderr: err });
    }),
  );
}

export async function addTestUser(
  backend: RunningBackend,
  email: string,
  password: string,
  extra: Record<string, unknown> = {},
) {
  const res = await fetch(`${backend.url}/__test/auth/users`, {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify({ email, password, ...extra }),
  });
  if (res.status !== 201) throw new Error(`test user not added: ${res.status} ${await res.text()}`);
}

export function signIn(backend: RunningBackend, email: string, password: string) {
  return fetch(`${backend.url}/auth/v1/token?grant_type=password`, {
    method: "POST",
    headers: { "Content-Type": "application/json", apikey: backend.anonKey, Origin: APP_ORIGIN },
    body: JSON.stringify({ email, password }),
  });
}

export async function accessToken(backend: RunningBackend, email: string, password: string): Promise<string> {
  const res = await signIn(backend, email, password);
  if (res.status !== 200) throw new Error(`sign-in failed: ${res.status} ${await res.text()}`);
  return ((await res.json()) as { access_token: string }).access_token;
}

export function chat(backend: RunningBackend, token: string, text = "hello") {
  return fetch(`${backend.url}/api/chat`, {
    method: "POST",
    headers: { "Content-Type": "application/json", Authorization: `Bearer ${token}`, Origin: APP_ORIGIN },
    body: JSON.stringify({ messages: [{ role: "user", content: text }] }),
  });
}

let counter = 0;
export const uniqueEmail = (tag: string) => `${tag}-${process.pid}-${++counter}@test.local`;
