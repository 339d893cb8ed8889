// The users file: concurrent add-user runs lose nobody, a running backend sees new users, and a
// damaged file is said plainly instead of being taken as empty.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { describe, it } from "node:test";
import { backendDir, runBackendToExit, signIn, startBackend, tempDir, until } from "./backend.ts";

function addUser(usersFile: string, email: string, password: string): Promise<{ code: number; stderr: string }> {
  return new Promise((resolve) => {
    const child = execFile(
      process.execPath,
      ["--import", "tsx", "src/auth/add-user.ts", email, "MEMBER"],
      { cwd: backendDir, env: { ...process.env, BACKEND_USERS_FILE: usersFile } },
      (error, _stdout, stderr) => resolve({ code: error ? Number(error.code ?? 1) : 0, stderr }),
    );
    child.stdin?.end(password);
  });
}

const emails = (file: string) =>
  (JSON.parse(readFileSync(file, "utf8")) as { users: Array<{ email: string }> }).users.map((u) => u.email).sort();

describe("add-user", () => {
  it("eight runs at once keep all eight users", async () => {
    const file = path.join(tempDir(), "users.json");
    const wanted = Array.from({ length: 8 }, (_, i) => `user${i}@test.local`);
    const results = await Promise.all(wanted.map((e) => addUser(file, e, "password-1")));
    assert.deepEqual(
      results.map((r) => r.code),
      Array(8).fill(0),
      results.map((r) => r.stderr).join("\n"),
    );
    assert.deepEqual(emails(file), wanted);
  });

  it("refuses to write over a damaged file and leaves it as it was", async () => {
    const file = path.join(tempDir(), "users.json");
    writeFileSync(file, '{"users": [{"id": "a", "email": "a@test.local"');
    const result = await addUser(file, "b@test.local", "password-1");
    assert.notEqual(result.code, 0);
    assert.match(result.stderr, /damaged/);
    assert.equal(readFileSync(file, "utf8"), '{"users": [{"id": "a", "email": "a@test.local"');
  });
});

describe("the running backend and its users file", () => {
  it("signs in a user added while it runs, without a restart", async () => {
    const backend = await startBackend({}, '{"users": []}');
    try {
      assert.equal((await signIn(backend, "late@test.local", "late-password")).status, 400);
      assert.equal((await addUser(backend.usersFile, "late@test.local", "late-password")).code, 0);
      assert.equal((await signIn(backend, "late@test.local", "late-password")).status, 200);
    } finally {
      await backend.stop();
    }
  });

  it("keeps the users it read when the file is damaged while it runs", async () => {
    const backend = await startBackend({}, '{"users": []}');
    try {
      assert.equal((await addUser(backend.usersFile, "kept@test.local", "kept-password")).code, 0);
      assert.equal((await signIn(backend, "kept@test.local", "kept-password")).status, 200);
      writeFileSync(backend.usersFile, '{"users": [');
      assert.equal((await signIn(backend, "kept@test.local", "kept-password")).status, 200);
      // The warning travels through a pipe of its own, which may trail the answer.
      await until(() => /damaged/.test(backend.stderr()), "the warning about the damaged file");
      assert.match(backend.stderr(), /damaged/);
    } finally {
      await backend.stop();
    }
  });

  const damaged: Array<[string, string]> = [
    ["a truncated file", '{"users": [{"id": "x"'],
    ["a file without a users list", '{"people": []}'],
    ["an entry without a password hash", '{"users": [{"id": "x", "email": "x@test.local"}]}'],
  ];
  for (const [name, text] of damaged) {
    it(`does not start on ${name}, and says why`, async () => {
      const { code, stderr } = await runBackendToExit({}, text);
      assert.equal(code, 1);
      assert.match(stderr, /users file .* is damaged/);
    });
  }
});
