// What the browser benchmarks share: the local backend they start, the build they measure, the
// server that serves it and the browser that loads it.
import { spawn } from "node:child_process";
import { existsSync } from "node:fs";
import path from "node:path";
import { chromium } from "playwright-core";
import { preview } from "vite";
import { backendDir, buildPage, localBackendEnv, webDir } from "../../build/local-backend.mjs";
import { chromiumArgs, chromiumPath } from "./chromium.mjs";

/**
 * The production build in `arg` when given; else web/dist when `useDist` and it is built; else a
 * fresh one in web/<outName> pointed at `backend`, with extra KEY=value build settings.
 */
export function buildIfNeeded(arg, outName, backend, { settings = [], useDist = false } = {}) {
  if (arg) return path.resolve(arg);
  if (useDist && existsSync(path.join(webDir, "dist", "index.html"))) return path.join(webDir, "dist");
  buildPage(outName, backend, settings, "ignore");
  return path.join(webDir, outName);
}

/** Starts the local backend with test hooks on `port`, answering the page at `origin`; resolves once it is up. */
export async function startBackend(port, origin) {
  const child = spawn(process.execPath, ["--import", "tsx", "src/main.ts"], {
    cwd: backendDir,
    env: {
      ...process.env,
      ...localBackendEnv(),
      PORT: String(port),
      BACKEND_TEST_HOOKS: "1",
      BACKEND_ALLOWED_ORIGINS: origin,
    },
    stdio: "ignore",
  });
  // A generous bound: on a busy machine the backend takes a while to start.
  const deadline = Date.now() + 60_000;
  while (Date.now() < deadline && child.exitCode === null) {
    try {
      if ((await fetch(`http://127.0.0.1:${port}/health`)).ok) return child;
    } catch {
      // not up yet
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  child.kill();
  throw new Error(
    child.exitCode === null ? "the local backend did not start within 60 s" : "the local backend exited at start",
  );
}

/** Serves the build on loopback at `port`. */
export function startPreview(dist, port) {
  return preview({
    root: webDir,
    logLevel: "silent",
    build: { outDir: dist },
    preview: { port, strictPort: true, host: "127.0.0.1" },
  });
}

/** Debian's chromium, headless, kept off the network it cannot reach here. */
export function launchChromium() {
  return chromium.launch({ executablePath: chromiumPath, headless: true, args: chromiumArgs });
}
