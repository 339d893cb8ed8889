// The app's browser origins are its own: the shell's, and the dev and preview servers on the ports
// chosen for this checkout. A tool's default port (another project's dev or preview server) is not.
import assert from "node:assert/strict";
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { appPagePorts, ensureAppPorts, readSettings } from "../src/app-ports.ts";
import { allowedOrigins } from "../src/cors.ts";
import { startBackend, tempDir, type RunningBackend } from "./backend.ts";

describe("the local settings' page ports", () => {
  it("are added once to a settings file that has none, keeping what it holds", () => {
    const file = path.join(tempDir(), "backend.env");
    writeFileSync(file, "BACKEND_JWT_SECRET=s\nBACKEND_ANON_KEY=k");
    ensureAppPorts(file);
    const first = readSettings(file);
    assert.equal(first.BACKEND_JWT_SECRET, "s");
    assert.equal(first.BACKEND_ANON_KEY, "k");
    const ports = appPagePorts({}, file);
    assert.equal(ports.length, 2);
    assert.notEqual(ports[0], ports[1]);
    for (const port of ports) assert.ok(![5173, 4173].includes(port) && port >= 1024, `port ${port}`);
    const text = readFileSync(file, "utf8");
    ensureAppPorts(file);
    assert.equal(readFileSync(file, "utf8"), text);
  });

  it("are taken from the environment when it names them", () => {
    assert.deepEqual(
      appPagePorts({ WEB_DEV_PORT: "21001", WEB_PREVIEW_PORT: "21002" }, "/nonexistent"),
      [21001, 21002],
    );
    assert.deepEqual(appPagePorts({ WEB_DEV_PORT: "", WEB_PREVIEW_PORT: "x" }, "/nonexistent"), []);
  });

  it("make the app's origins, and the tools' default ports are not among them", () => {
    const origins = allowedOrigins({ BACKEND_ALLOWED_ORIGINS: "http://127.0.0.1:19999" }, [21001, 21002]);
    assert.deepEqual([...origins].sort(), [
      "http://127.0.0.1:19999",
      "http://127.0.0.1:21001",
      "http://127.0.0.1:21002",
      "http://localhost:21001",
      "http://localhost:21002",
      "tallowmere://localhost",
    ]);
  });
});

describe("CORS of the running backend", () => {
  let backend: RunningBackend;
  before(async () => {
    backend = await startBackend({ WEB_DEV_PORT: "21001", WEB_PREVIEW_PORT: "21002", BACKEND_ALLOWED_ORIGINS: "" });
  });
  after(() => backend.stop());

  const preflight = (origin: string) =>
    fetch(`${backend.url}/auth/v1/user`, {
      method: "OPTIONS",
      headers: {
        Origin: origin,
        "Access-Control-Request-Method": "GET",
        "Access-Control-Request-Headers": "authorization,apikey",
      },
    });

  const cases: Array<[string, boolean]> = [
    ["tallowmere://localhost", true],
    ["http://127.0.0.1:21002", true],
    ["http://localhost:21001", true],
    ["http://127.0.0.1:4173", false],
    ["http://localhost:4173", false],
    ["http://127.0.0.1:5173", false],
    ["http://localhost:5173", false],
    ["http://127.0.0.1:14173", false],
  ];
  for (const [origin, allowed] of cases) {
    it(`${allowed ? "answers" : "refuses"} the page at ${origin}`, async () => {
      const res = await preflight(origin);
      assert.equal(res.headers.get("access-control-allow-origin"), allowed ? origin : null);
      assert.equal(res.headers.get("access-control-allow-credentials"), allowed ? "true" : null);
    });
  }
});
