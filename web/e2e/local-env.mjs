// The checkout's local backend settings (signing secret + anonymous key, made once in .local/),
// and the page's build settings that point it at a local backend.
import { execFileSync } from "node:child_process";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

export const webDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
export const backendDir = path.resolve(webDir, "../backend");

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

export function localBackendEnv() {
  const text = execFileSync(process.execPath, ["--import", "tsx", "src/local-env.ts"], { cwd: backendDir, encoding: "utf8" });
  const env = {};
  for (const line of text.split("\n")) {
    const eq = line.indexOf("=");
    if (eq > 0) env[line.slice(0, eq)] = line.slice(eq + 1);
  }
  return env;
}

export function webBuildEnv(backendUrl, backendEnv) {
  return {
    VITE_SUPABASE_URL: backendUrl,
    VITE_SUPABASE_ANON_KEY: backendEnv.BACKEND_ANON_KEY ?? "",
    VITE_CHAT_ENDPOINT: `${backendUrl}/api/chat`,
    VITE_FONT_BASE: `${backendUrl}/fonts`,
    // Outside services that replies, tools and avatars link to: the local backend stands in.
    VITE_IMAGE_GEN_BASE: `${backendUrl}/image-gen`,
    VITE_CALENDAR_BASE: backendUrl,
    VITE_FEED_BASE: `${backendUrl}/feeds`,
    VITE_REDIRECT_BASE: `${backendUrl}/redirect`,
    VITE_EMOJI_BASE: `${backendUrl}/emoji`,
  };
}
