// What the browser benchmarks share: the local backend they start, the build they measure, the
// server that serves it and the browser that loads it.
import { execFileSync, spawn } from "node:child_process";
import path from "node:path";
import { chromium } from "playwright-core";
import { preview } from "vite";
import { backendDir, localBackendEnv, webDir } from "../../e2e/local-env.mjs";

export const DEMO = { email: "demo@tallowmere.local", password: "tallowmere-demo" };

/** The production build in `arg` when given, else a fresh one in web/<outName> pointed at `backend`, with extra KEY=value build settings. */
export function buildIfNeeded(arg, outName, backend, settings = []) {
  if (arg) return path.resolve(arg);
  execFileSync(process.execPath, ["e2e/build.mjs", outName, `--backend=${backend}`, ...settings], { cwd: webDir, stdio: "ignore" });
  return path.join(webDir, outName);
}

/** Starts the local backend with test hooks on `port`, answering the page at `origin`; resolves once it is up. */
export async function startBackend(port, origin) {
  const child = spawn(process.execPath, ["--import", "tsx", "src/main.ts"], {
    cwd: backendDir,
    env: { ...process.env, ...localBackendEnv(), PORT: String(port), BACKEND_TEST_HOOKS: "1", BACKEND_ALLOWED_ORIGINS: origin },
    stdio: "ignore",
  });
  for (let i = 0; i < 100; i++) {
    try {
      if ((await fetch(`http://127.0.0.1:${port}/health`)).ok) return child;
    } catch {
      // not up yet
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  child.kill();
  throw new Error("the local backend did not start");
}

/** Serves the build on loopback at `port`. */
export function startPreview(dist, port) {
  return preview({ root: webDir, logLevel: "silent", build: { outDir: dist }, preview: { port, strictPort: true, host: "127.0.0.1" } });
}

/** Debian's chromium, headless, kept off the network it cannot reach here. */
export function launchChromium() {
  return chromium.launch({
    executablePath: "/usr/lib/chromium/chromium",
    args: ["--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage", "--disable-background-networking",
      "--disable-component-update", "--disable-sync", "--no-first-run"],
  });
}
