// The benchmarks' backends: this checkout's, or the tree of an earlier commit beside it, each
// started as a child process on a free loopback port with a secret and users file of its own.
import { execFileSync, spawn } from "node:child_process";
import { createHmac, randomBytes } from "node:crypto";
import { mkdtempSync, symlinkSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

export const backendDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");

const b64 = (v) => Buffer.from(v).toString("base64url");
function sign(payload, secret) {
  const head = b64(JSON.stringify({ alg: "HS256", typ: "JWT" }));
  const body = b64(JSON.stringify(payload));
  return `${head}.${body}.${createHmac("sha256", secret).update(`${head}.${body}`).digest("base64url")}`;
}

/** The backend folder of `commit`, unpacked beside this one (sharing its packages), or null. */
export function beforeTree(commit) {
  try {
    const dir = mkdtempSync(path.join(tmpdir(), "tallowmere-backend-before-"));
    const top = execFileSync("git", ["rev-parse", "--show-toplevel"], { cwd: backendDir, encoding: "utf8" }).trim();
    const archive = execFileSync("git", ["archive", commit, "backend"], {
      cwd: top,
      maxBuffer: 64 << 20,
      stdio: ["ignore", "pipe", "ignore"],
    });
    execFileSync("tar", ["-x", "-C", dir], { input: archive });
    symlinkSync(path.join(backendDir, "node_modules"), path.join(dir, "backend", "node_modules"));
    return path.join(dir, "backend");
  } catch (error) {
    console.log(`before: the tree of ${commit} is not available (${error.message.split("\n")[0]})`);
    return null;
  }
}

export function startBackendProcess(dir) {
  const secret = randomBytes(32).toString("base64url");
  const anonKey = sign({ iss: "tallowmere-local", role: "anon", iat: Math.floor(Date.now() / 1000) }, secret);
  const usersFile = path.join(mkdtempSync(path.join(tmpdir(), "tallowmere-bench-users-")), "users.json");
  writeFileSync(usersFile, '{"users": []}\n');
  const child = spawn(process.execPath, ["--import", "tsx", "src/main.ts"], {
    cwd: dir,
    env: {
      ...process.env,
      PORT: "0",
      BACKEND_TEST_HOOKS: "1",
      BACKEND_JWT_SECRET: secret,
      BACKEND_ANON_KEY: anonKey,
      BACKEND_USERS_FILE: usersFile,
    },
    stdio: ["ignore", "pipe", "inherit"],
  });
  return new Promise((resolve, reject) => {
    let out = "";
    const timer = setTimeout(() => reject(new Error("backend did not start")), 20_000);
    child.stdout.on("data", (c) => {
      out += c;
      const m = /listening on (http:\/\/127\.0\.0\.1:\d+)/.exec(out);
      if (m) {
        clearTimeout(timer);
        resolve({
          url: m[1],
          anonKey,
          stop: () => new Promise((done) => (child.once("exit", done), child.kill("SIGTERM"))),
        });
      }
    });
  });
}
