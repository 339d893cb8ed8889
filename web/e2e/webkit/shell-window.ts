// The release shell's own window under a virtual display of its own, driven through WebKit's
// WebDriver (WebKitWebDriver starts the shell's automation build), as a user drives it.
import { spawn, type ChildProcess } from "node:child_process";
import { mkdir, mkdtemp, readdir, readFile, rm, writeFile } from "node:fs/promises";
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
export async function until<T>(
  read: () => Promise<T>,
  check: (value: T) => boolean,
  describe: (value: T | undefined) => string,
  limitMs = WAIT_MS,
): Promise<T> {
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

/** How a user (or the system) ends the program. */
export type CloseWay = "window manager" | "SIGTERM";

export interface DesktopWindow extends ShellWindow {
  /**
   * Ends the program as `way` says, at once, and waits until it has ended by itself (it is given
   * time to write what it keeps): the window manager's close, or a termination request.
   */
  closeBy(way: CloseWay): Promise<void>;
}

/** A virtual display with a window manager and a home of its own, on which the window can be opened again and again. */
export interface Desktop {
  home: string;
  env: NodeJS.ProcessEnv;
  /** Opens the shell's window on its first page; its web data is the home's, kept from the last window. */
  open(): Promise<DesktopWindow>;
  /** Runs an X tool (xdotool, wmctrl) on the display; answers what it printed. */
  x(command: string, ...args: string[]): Promise<string>;
  close(): Promise<void>;
}

function runOn(env: NodeJS.ProcessEnv, command: string, args: string[]): Promise<string> {
  return new Promise((resolve, reject) => {
    const child = spawn(command, args, { env, stdio: ["ignore", "pipe", "ignore"] });
    let out = "";
    child.stdout!.on("data", (chunk: Buffer) => (out += chunk.toString()));
    child.once("error", reject);
    child.once("exit", () => resolve(out));
  });
}

/** The processes whose parent is `pid`, read from /proc. */
async function childrenOf(pid: number): Promise<number[]> {
  const found: number[] = [];
  for (const entry of await readdir("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    const stat = await readFile(`/proc/${entry}/stat`, "utf8").catch(() => "");
    // "<pid> (<name>) <state> <ppid> ...": the name may hold spaces and parentheses.
    const parent = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
    if (parent === pid) found.push(Number(entry));
  }
  return found;
}

const ended = (pid: number) => {
  try {
    process.kill(pid, 0);
    return false;
  } catch {
    return true;
  }
};

export async function openDesktop(): Promise<Desktop> {
  const home = await mkdtemp(path.join(os.tmpdir(), "tallowmere-webkit-"));
  await mkdir(path.join(home, "config"), { recursive: true });
  await mkdir(path.join(home, "runtime"), { recursive: true, mode: 0o700 });
  await writeFile(path.join(home, "config", "user-dirs.dirs"), 'XDG_DOWNLOAD_DIR="$HOME/Downloads"\n');
  const children: ChildProcess[] = [];
  const closeAll = async () => {
    for (const child of children.reverse()) await stop(child);
    // The program's helper processes may still be finishing their last writes into the home.
    if (!process.env.KEEP_WINDOW_TEST_FILES) await rm(home, { recursive: true, force: true, maxRetries: 10 });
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
    const x = (command: string, ...args: string[]) => runOn(env, command, args);
    return { home, env, x, open: () => openWindowOn(home, env, x), close: closeAll };
  } catch (error) {
    await closeAll();
    throw error;
  }
}

async function openWindowOn(home: string, env: NodeJS.ProcessEnv, x: Desktop["x"]): Promise<DesktopWindow> {
  const port = await freePort();
  const driver = spawn("WebKitWebDriver", [`--port=${port}`], { env, stdio: "ignore" });
  let browser: Browser | undefined;
  const end = async () => {
    // Ending the session closes the window; the driver may already be gone.
    await browser?.deleteSession().catch(() => {});
    await stop(driver);
  };
  try {
    await until(
      () => answers(`http://127.0.0.1:${port}/status`),
      Boolean,
      () => "WebKitWebDriver did not start",
    );
    browser = await remote({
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
  } catch (error) {
    await end();
    throw error;
  }
  const driven = browser;
  const shell = async () => {
    const pids = await childrenOf(driver.pid!);
    if (pids.length !== 1) throw new Error(`the driver runs ${pids.length} programs, not the shell alone`);
    return pids[0];
  };
  return {
    browser: driven,
    downloads: path.join(home, "Downloads"),
    shot: async (name) => void (await driven.saveScreenshot(path.join(SHOTS_DIR, `${name}.png`))),
    close: end,
    closeBy: async (way) => {
      const pid = await shell();
      if (way === "SIGTERM") process.kill(pid, "SIGTERM");
      else {
        const window = (await x("xdotool", "search", "--onlyvisible", "--name", "^Tallowmere$")).trim().split("\n")[0];
        if (!window) throw new Error("the window is not on the screen");
        await x("wmctrl", "-i", "-c", window);
      }
      await until(
        async () => ended(pid),
        Boolean,
        () => `the shell did not end after the ${way} close`,
      );
      await stop(driver);
    },
  };
}

/** Opens the shell's window on its first page with a home of its own (fresh web data, its own download folder). */
export async function openWindow(): Promise<ShellWindow> {
  const desktop = await openDesktop();
  try {
    const win = await desktop.open();
    return {
      ...win,
      close: async () => {
        await win.close();
        await desktop.close();
      },
    };
  } catch (error) {
    await desktop.close();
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
