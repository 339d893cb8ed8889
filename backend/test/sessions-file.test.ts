// Sign-ins that outlive the backend: a restart between sign-in and chat, a process killed in the
// middle of writing its sessions, a damaged sessions file, and two backends sharing the files.
import assert from "node:assert/strict";
import { existsSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { hashPassword } from "../src/auth/passwords.ts";
import {
  accessToken,
  addTestUser,
  APP_ORIGIN,
  chat,
  signIn,
  startBackend,
  tempDir,
  uniqueEmail,
  until,
  type RunningBackend,
} from "./backend.ts";

const EMAIL = "kept@test.local";
const PASSWORD = "kept-password";
let usersJson: string;

before(async () => {
  const user = {
    id: "kept-user",
    email: EMAIL,
    password_hash: await hashPassword(PASSWORD),
    user_metadata: {},
    created_at: new Date().toISOString(),
  };
  usersJson = JSON.stringify({ users: [user] });
});

const running: RunningBackend[] = [];
after(() => Promise.all(running.map((b) => b.stop())));

async function start(env: Record<string, string> = {}): Promise<RunningBackend> {
  const fresh = env.BACKEND_USERS_FILE === undefined;
  const usersFile = env.BACKEND_USERS_FILE ?? path.join(tempDir(), "users.json");
  const backend = await startBackend({ ...env, BACKEND_USERS_FILE: usersFile }, fresh ? usersJson : undefined);
  running.push(backend);
  return backend;
}

/** The same backend started again, on the same files and secret. */
async function restart(backend: RunningBackend, env: Record<string, string> = {}): Promise<RunningBackend> {
  await backend.stop();
  return start({ ...backend.env, ...env });
}

interface Tokens {
  access_token: string;
  refresh_token: string;
}

async function signedIn(backend: RunningBackend): Promise<Tokens> {
  const res = await signIn(backend, EMAIL, PASSWORD);
  assert.equal(res.status, 200, await res.clone().text());
  return (await res.json()) as Tokens;
}

function refresh(backend: RunningBackend, refreshToken: string) {
  return fetch(`${backend.url}/auth/v1/token?grant_type=refresh_token`, {
    method: "POST",
    headers: { "Content-Type": "application/json", apikey: backend.anonKey, Origin: APP_ORIGIN },
    body: JSON.stringify({ refresh_token: refreshToken }),
  });
}

function currentUser(backend: RunningBackend, accessToken: string) {
  return fetch(`${backend.url}/auth/v1/user`, {
    headers: { apikey: backend.anonKey, Authorization: `Bearer ${accessToken}` },
  });
}

function signOut(backend: RunningBackend, accessToken: string) {
  return fetch(`${backend.url}/auth/v1/logout`, {
    method: "POST",
    headers: { apikey: backend.anonKey, Authorization: `Bearer ${accessToken}`, Origin: APP_ORIGIN },
  });
}

// The answer read to its end: an unread stream would hold the backend's close.
async function chatStatus(backend: RunningBackend, token: string): Promise<number> {
  const res = await chat(backend, token);
  await res.text();
  return res.status;
}

const sessionsFileOf = (backend: RunningBackend) => path.join(path.dirname(backend.usersFile), "sessions.json");

describe("a sign-in across a restart of the backend", () => {
  it("keeps its access token valid for chat and the current user, and its refresh token refreshes", async () => {
    const first = await start();
    const tokens = await signedIn(first);
    assert.equal(await chatStatus(first, tokens.access_token), 200);

    const second = await restart(first);
    assert.equal(await chatStatus(second, tokens.access_token), 200);
    assert.equal((await currentUser(second, tokens.access_token)).status, 200);
    const refreshed = await refresh(second, tokens.refresh_token);
    assert.equal(refreshed.status, 200);
    const next = (await refreshed.json()) as Tokens;
    assert.equal(await chatStatus(second, next.access_token), 200);
    // Spent before the restart or after it, a refresh token works once.
    const third = await restart(second);
    assert.equal((await refresh(third, next.refresh_token)).status, 200);
  });

  it("still refuses a session that was signed out, to chat and to refresh", async () => {
    const first = await start();
    const tokens = await signedIn(first);
    assert.equal((await signOut(first, tokens.access_token)).status, 204);

    const second = await restart(first);
    assert.equal(await chatStatus(second, tokens.access_token), 401);
    assert.equal((await currentUser(second, tokens.access_token)).status, 403);
    assert.equal((await refresh(second, tokens.refresh_token)).status, 400);
  });

  it("answers a page that reloaded during its refresh with the same new token after a restart", async () => {
    const first = await start();
    const tokens = await signedIn(first);
    const answered = (await (await refresh(first, tokens.refresh_token)).json()) as Tokens;

    const second = await restart(first);
    const again = await refresh(second, tokens.refresh_token);
    assert.equal(again.status, 200);
    assert.equal(((await again.json()) as Tokens).refresh_token, answered.refresh_token);
  });
});

describe("a user that lives only in memory", () => {
  it("has sessions that never reach the file and end with the process", async () => {
    const first = await start();
    const email = uniqueEmail("passing");
    await addTestUser(first, email, "passing-password");
    const token = await accessToken(first, email, "passing-password");
    assert.equal(await chatStatus(first, token), 200);
    await signedIn(first);
    const doc = JSON.parse(readFileSync(sessionsFileOf(first), "utf8")) as { sessions: Array<{ userId: string }> };
    assert.deepEqual(
      doc.sessions.map((s) => s.userId),
      ["kept-user"],
    );

    const second = await restart(first);
    assert.equal(await chatStatus(second, token), 401);
  });
});

describe("a backend killed while it writes its sessions", () => {
  it("keeps the sessions file as it was, and every sign-in it had answered", async () => {
    // The second write (the second sign-in) stops after its new text is on disk, before the rename.
    const first = await start({ BACKEND_TEST_STALL_SESSION_WRITE: "2" });
    const file = sessionsFileOf(first);
    const kept = await signedIn(first);
    const before = readFileSync(file, "utf8");
    const unanswered = signIn(first, EMAIL, PASSWORD).catch(() => null);
    await until(() => first.stdout().includes("a sessions write stopped before its rename"), "the stalled write");
    const folder = path.dirname(file);
    assert.equal(readdirSync(folder).filter((n) => n.endsWith(".tmp")).length, 1);

    first.child.kill("SIGKILL");
    await unanswered;
    assert.equal(readFileSync(file, "utf8"), before);

    const second = await restart(first, { BACKEND_TEST_STALL_SESSION_WRITE: "" });
    assert.equal(await chatStatus(second, kept.access_token), 200);
    assert.equal((await refresh(second, kept.refresh_token)).status, 200);
    // The dead writer's temporary file is cleared once the file is next read.
    assert.deepEqual(
      readdirSync(folder).filter((n) => n.endsWith(".tmp")),
      [],
    );
  });
});

describe("a damaged sessions file", () => {
  it("is set aside at start; signing in works again and nothing else is lost", async () => {
    const first = await start();
    const file = sessionsFileOf(first);
    await first.stop();
    writeFileSync(file, '{"version":1,"sessions":[{"id":');

    const second = await start(first.env);
    const tokens = await signedIn(second);
    assert.equal(await chatStatus(second, tokens.access_token), 200);
    const aside = readdirSync(path.dirname(file)).filter((n) => n.startsWith("sessions.json.damaged-"));
    assert.equal(aside.length, 1);
    assert.equal(readFileSync(path.join(path.dirname(file), aside[0]), "utf8"), '{"version":1,"sessions":[{"id":');
    assert.match(second.stderr(), /sessions file was damaged/);
  });
});

describe("two backends on the same files", () => {
  it("keep each other's sign-ins", async () => {
    const one = await start();
    const two = await start(one.env);
    const fromOne = await signedIn(one);
    const fromTwo = await signedIn(two);
    const alsoFromOne = await signedIn(one);
    await two.stop();
    const again = await restart(one);
    for (const tokens of [fromOne, fromTwo, alsoFromOne])
      assert.equal(await chatStatus(again, tokens.access_token), 200);
    assert.ok(existsSync(sessionsFileOf(one)));
  });
});
