// Vitest global set-up of the WebKit pass: the local backend with its test hooks on the port the
// embedded page was built for (scripts/test-webkit.sh builds it), stopped when the run ends.
import { spawn } from "node:child_process";
import { backendDir, localBackendEnv, testSessionsFile, WEBKIT_BACKEND_PORT } from "../local-env.mjs";

export default async function startBackend(): Promise<() => Promise<void>> {
  const backend = spawn(process.execPath, ["--import", "tsx", "src/main.ts"], {
    cwd: backendDir,
    env: {
      ...process.env,
      ...localBackendEnv(),
      PORT: String(WEBKIT_BACKEND_PORT),
      BACKEND_TEST_HOOKS: "1",
      BACKEND_SESSIONS_FILE: testSessionsFile(WEBKIT_BACKEND_PORT),
    },
    stdio: ["ignore", "ignore", "inherit"],
  });
  const health = `http://127.0.0.1:${WEBKIT_BACKEND_PORT}/health`;
  for (let tries = 0; ; tries++) {
    if (backend.exitCode !== null) throw new Error(`the local backend ended at start (exit ${backend.exitCode})`);
    const up = await fetch(health).then(
      (r) => r.ok,
      () => false,
    );
    if (up) break;
    if (tries > 300) throw new Error(`the local backend did not answer on ${health}`);
    await new Promise((r) => setTimeout(r, 100));
  }
  return async () => {
    if (backend.exitCode !== null) return;
    backend.kill("SIGTERM");
    await new Promise((r) => backend.once("exit", r));
  };
}
