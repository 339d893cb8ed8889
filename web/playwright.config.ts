import { defineConfig } from "@playwright/test";
import { E2E_BACKEND_PORT, E2E_PREVIEW_PORT } from "./e2e/ports";
import { E2E_PAGE_ORIGIN, localBackendEnv, testSessionsFile } from "./e2e/local-env.mjs";
import { chromiumArgs, chromiumPath } from "./bench/shared/chromium.mjs";

// Tests wait for states, never for times. These bounds only end a wait or a test that would
// otherwise hang; they are generous so that a machine under heavy load fails nothing that is merely
// slow. The suite's one setting: tests do not set bounds of their own below it.
const WAIT_BOUND_MS = 60_000;
const TEST_BOUND_MS = 180_000;

// Browser tests run against the production build in dist-e2e (made by e2e/build.mjs) and the
// local backend, both on loopback, in Debian's chromium.
export default defineConfig({
  testDir: "./e2e",
  testMatch: /.*\.spec\.ts/,
  fullyParallel: false,
  workers: 2,
  retries: 0,
  timeout: TEST_BOUND_MS,
  expect: { timeout: WAIT_BOUND_MS, toPass: { timeout: WAIT_BOUND_MS } },
  reporter: [["list"]],
  use: {
    baseURL: `http://127.0.0.1:${E2E_PREVIEW_PORT}`,
    browserName: "chromium",
    launchOptions: { executablePath: chromiumPath, args: chromiumArgs },
    actionTimeout: WAIT_BOUND_MS,
    navigationTimeout: WAIT_BOUND_MS,
    viewport: { width: 1280, height: 800 },
    trace: "off",
  },
  webServer: [
    {
      command: `node --import tsx src/main.ts`,
      cwd: "../backend",
      env: {
        ...localBackendEnv(),
        PORT: String(E2E_BACKEND_PORT),
        BACKEND_TEST_HOOKS: "1",
        BACKEND_ALLOWED_ORIGINS: E2E_PAGE_ORIGIN,
        BACKEND_SESSIONS_FILE: testSessionsFile(E2E_BACKEND_PORT),
      },
      url: `http://127.0.0.1:${E2E_BACKEND_PORT}/health`,
      reuseExistingServer: false,
      stdout: "ignore",
    },
    {
      command: `npx vite preview --outDir dist-e2e --port ${E2E_PREVIEW_PORT} --strictPort --host 127.0.0.1`,
      url: `http://127.0.0.1:${E2E_PREVIEW_PORT}/`,
      reuseExistingServer: false,
    },
  ],
});
