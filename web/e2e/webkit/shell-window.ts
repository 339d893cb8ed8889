// The release shell's own window under a virtual display of its own, driven through WebKit's
// WebDriver (WebKitWebDriver starts the shell's automation build), as a user drives it.
import { spawn, type ChildProcess } from "node:child_process";
import { mkdir, mkdtemp, rm, writeFile } from "node:fs/promises";
import { createServer } from "node:net";
import os from "node:os";
import path from "node:path";
import { afterEach, beforeEach } from "vitest";
import { remote } from "webdriverio";
import { webDir } from "../local-env.mjs";

export type Browser = WebdriverIO.Browser;
export type Element = WebdriverIO.Element;

export const PAGE_ORIGIN = "tallowmere://localhost";
// Screenshots of every journey are kept with the test results.
export const SHOTS_DIR = path.join(webDir, "test-results", "webkit");

const SCREEN = "1280x800x24";
const STEP_MS = 100;
export const WAIT_MS = 30_000;

function automationBinary(): string {
  const binary = process.env.TALLOWMERE_WEBKIT_SHELL;
  if (!binary) throw new Error("TALLOWMERE_WEBKIT_SHELL names no shell automation build (run scripts/test-webkit.sh)");
  return binary;
}

function freePort(): Promise<number> {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address() as { port: number };
      server.close(() => resolve(port));
    });
  });
}

/** Polls `check` until it answers true; on time-out throws with what `describe` says of the last state. */
export async function until<T>(read: () => Promise<T>, check: (value: T) => boolean, describe: (value: T | undefined) => string, limitMs = WAIT_MS): Promise<T> {
  const end = Date.now() + limitMs;
  let last: T | undefined;
  for (;;) {
    try {
      last = await read();
      if (check(last)) return last;
    } catch (error) {
      if (Date.now() >= end) throw error;
    }
    if (Date.now() >= end) throw new Error(describe(last));
    await new Promise((r) => setTimeout(r, STEP_MS));
  }
}

/** Xvfb on a display it picks itself; resolves with the display's number. */
function startDisplay(): Promise<{ process: ChildProcess; display: string }> {
  return new Promise((resolve, reject) => {
    const xvfb = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", SCREEN, "-nolisten", "tcp", "-noreset"], {
      stdio: ["ignore", "ignore", "ignore", "pipe"],
    });
    let number = "";
    xvfb.once("error", reject);
    xvfb.once("exit", (code) => reject(new Error(`Xvfb ended before it started (exit ${code})`)));
    xvfb.stdio[3]!.on("data", (chunk: Buffer) => {
      number += chunk.toString();
      if (number.includes("\n")) resolve({ process: xvfb, display: `:${number.trim()}` });
    });
  });
}

async function answers(url: string): Promise<boolean> {
  try {
    return (await fetch(url)).ok;
  } catch {
    return false;
  }
}

function stop(child: ChildProcess | undefined): Promise<void> {
  if (!child || child.exitCode !== null || child.signalCode !== null) return Promise.resolve();
  return new Promise((resolve) => {
    const force = setTimeout(() => child.kill("SIGKILL"), 5000);
    child.once("exit", () => {
      clearTimeout(force);
      resolve();
    });
    child.kill("SIGTERM");
  });
}

export interface ShellWindow {
  browser: Browser;
  /** The user's download folder of this window's home. */
  downloads: string;
  /** Saves a screenshot of the window's page as test-results/webkit/<name>.png. */
  shot(name: string): Promise<void>;
  close(): Promise<void>;
}

/** Opens the shell's window on its first page with a home of its own (fresh web data, its own download folder). */
export async function openWindow(): Promise<ShellWindow> {
  const home = await mkdtemp(path.join(os.tmpdir(), "tallowmere-webkit-"));
  const downloads = path.join(home, "Downloads");
  await mkdir(path.join(home, "config"), { recursive: true });
  await mkdir(path.join(home, "runtime"), { recursive: true, mode: 0o700 });
  await writeFile(path.join(home, "config", "user-dirs.dirs"), 'XDG_DOWNLOAD_DIR="$HOME/Downloads"\n');
  const children: ChildProcess[] = [];
  const closeAll = async () => {
    for (const child of children.reverse()) await stop(child);
    if (!process.env.KEEP_WINDOW_TEST_FILES) await rm(home, { recursive: true, force: true });
  };
  try {
    const { process: xvfb, display } = await startDisplay();
    children.push(xvfb);
    const env: NodeJS.ProcessEnv = {
      ...process.env,
      DISPLAY: display,
      HOME: home,
      XDG_CONFIG_HOME: path.join(home, "config"),
      XDG_DATA_HOME: path.join(home, "data"),
      XDG_CACHE_HOME: path.join(home, "cache"),
      XDG_RUNTIME_DIR: path.join(home, "runtime"),
      GDK_BACKEND: "x11",
      NO_AT_BRIDGE: "1",
    };
    delete env.WAYLAND_DISPLAY;
    // A window manager gives the window the keyboard focus, as on a desktop.
    children.push(spawn("openbox", [], { env, stdio: "ignore" }));
    const port = await freePort();
    children.push(spawn("WebKitWebDriver", [`--port=${port}`], { env, stdio: "ignore" }));
    await until(() => answers(`http://127.0.0.1:${port}/status`), Boolean, () => "WebKitWebDriver did not start");
    const browser = await remote({
      hostname: "127.0.0.1",
      port,
      logLevel: "error",
      // WebKitWebDriver starts this binary (the shell's automation build) with its own options.
      capabilities: {
        "webkitgtk:browserOptions": { binary: automationBinary(), args: [] },
        "wdio:enforceWebDriverClassic": true,
      } as WebdriverIO.Capabilities,
    });
    await browser.setTimeout({ script: WAIT_MS });
    await browser.url(`${PAGE_ORIGIN}/`);
    await mkdir(SHOTS_DIR, { recursive: true });
    return {
      browser,
      downloads,
      shot: async (name) => void (await browser.saveScreenshot(path.join(SHOTS_DIR, `${name}.png`))),
      close: async () => {
        // Ending the session closes the window; the driver may already be gone.
        await browser.deleteSession().catch(() => {});
        await closeAll();
      },
    };
  } catch (error) {
    await closeAll();
    throw error;
  }
}

/**
 * Gives each test of the calling file a window of its own; a failed test leaves a screenshot
 * of where it stopped ("<test name>-failed.png").
 */
export function windowPerTest(): () => ShellWindow {
  let win: ShellWindow | undefined;
  beforeEach(async () => {
    win = await openWindow();
  });
  afterEach(async (context) => {
    if (context.task.result?.state === "fail") {
      const name = context.task.name.replace(/[^a-z0-9]+/gi, "-").slice(0, 60);
      await win?.shot(`${name}-failed`).catch(() => {});
    }
    await win?.close();
    win = undefined;
  });
  return () => {
    if (!win) throw new Error("no window is open");
    return win;
  };
}
