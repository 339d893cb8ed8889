// Starts the local backend once for the unit tests that talk to it over real HTTP.
// Its address reaches the tests as TALLOWMERE_BACKEND_URL, and the signing secret it was started
// with (fresh for every run) as TALLOWMERE_BACKEND_JWT_SECRET, so tests can mint access tokens.
import { randomBytes } from "node:crypto";
import { mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { startBackend } from "./backend-process";

export default async function setup() {
  const secret = randomBytes(32).toString("base64url");
  // Sign-ins of a test run are kept apart from the checkout's own.
  const sessionsFile = path.join(mkdtempSync(path.join(tmpdir(), "tallowmere-unit-")), "sessions.json");
  const backend = await startBackend({ BACKEND_JWT_SECRET: secret, BACKEND_SESSIONS_FILE: sessionsFile });
  process.env.TALLOWMERE_BACKEND_URL = backend.url;
  process.env.TALLOWMERE_BACKEND_JWT_SECRET = secret;
  return async () => backend.stop();
}
