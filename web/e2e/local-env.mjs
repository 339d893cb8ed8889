// The tests' ports and files, beside the local backend settings they share with the build.
import os from "node:os";
import path from "node:path";

export { backendDir, localBackendEnv, webBuildEnv, webDir } from "../build/local-backend.mjs";

// The browser tests' backend and page server (e2e/ports.ts hands them to the TypeScript side).
// Two checkouts on one machine can run their browser tests at once on ports of their own.
export const E2E_BACKEND_PORT = Number(process.env.TALLOWMERE_E2E_BACKEND_PORT || 18787);
export const E2E_PREVIEW_PORT = Number(process.env.TALLOWMERE_E2E_PREVIEW_PORT || 14173);
export const E2E_BACKEND_URL = `http://127.0.0.1:${E2E_BACKEND_PORT}`;
export const E2E_PAGE_ORIGIN = `http://127.0.0.1:${E2E_PREVIEW_PORT}`;
// The WebKit pass's backend: the page embedded in its shell build is built for this port.
export const WEBKIT_BACKEND_PORT = Number(process.env.TALLOWMERE_WEBKIT_BACKEND_PORT || 18797);

/** Where a test run's backend on that port keeps its sign-ins, apart from the checkout's own. */
export function testSessionsFile(port) {
  return path.join(os.tmpdir(), `tallowmere-test-sessions-${port}.json`);
}
