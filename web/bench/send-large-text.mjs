// Pasting and sending a large text, as the user sees it, in chromium and in WebKit (the engine of
// the desktop window: WebKitGTK's MiniBrowser under WebKitWebDriver, on a virtual display): from
// the Ctrl+V to the first frame after the input holds the whole text, and from the Enter that
// sends it to the first frame in which the input is empty and the message's bubble shows it. A
// text of 4 KB (the anchor) beside one of 400 KB and a paste of 1 000 000 characters, in the same
// conversation of the same page; also the longest task of the send (chromium only: WebKit reports
// no long tasks). Prints figures only.
//   node bench/send-large-text.mjs [distDir]    (without distDir: builds into dist-bench-send first)
// BENCH_ENGINES=chromium or =webkit runs one engine alone.
import { spawn } from "node:child_process";
import { existsSync } from "node:fs";
import { mkdtemp, mkdir, rm } from "node:fs/promises";
import { createServer } from "node:net";
import os from "node:os";
import path from "node:path";
import { remote } from "webdriverio";
import { buildIfNeeded, launchChromium, startBackend, startPreview } from "./shared/bench-backend.mjs";
import { DEMO } from "./shared/page.mjs";

const BACKEND_PORT = Number(process.env.BENCH_BACKEND_PORT ?? 18881);
const PREVIEW_PORT = Number(process.env.BENCH_PREVIEW_PORT ?? 14281);
const RUNS = Number(process.env.BENCH_RUNS ?? 5);
const ENGINES = (process.env.BENCH_ENGINES ?? "chromium,webkit").split(",");
const BACKEND = `http://127.0.0.1:${BACKEND_PORT}`;
const ORIGIN = `http://127.0.0.1:${PREVIEW_PORT}`;
const SIZES = [4 * 1024, 400 * 1024, 1_000_000];
const MINIBROWSER = process.env.MINIBROWSER_PATH ?? "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";
// A bound on each wait, so that a broken run ends; never a measure.
const WAIT_MS = 180_000;

// A pasted text of prose, paragraphs and a little Markdown, `chars` long, led by a marker the
// bubble is recognised by. The stand-in answers it with one short JSON reply.
function pastedText(chars, marker) {
  const paragraph =
    "The quarterly report lists every shipment by region, with **totals** per month and a note on delays; " +
    "see the table below and the `summary` field for the figures that changed since the last review.\n\n";
  const head = `::test:: json {"body": {"content": "noted"}}\n${marker}\n\n`;
  return (head + paragraph.repeat(Math.ceil(chars / paragraph.length))).slice(0, chars);
}

// In the page: the Ctrl+V's time and the frame after the input holds the whole text; the Enter's
// time, the first frame showing the sent text in its bubble with the input empty, and the long
// tasks in between. Installed before the page's scripts in chromium, after the page has loaded in
// WebKit (what it watches comes later).
function probes() {
  if (window.__sendProbe) return;
  const probe = { pasteAt: 0, pastedAt: 0, length: 0, enterAt: 0, shownAt: 0, marker: "", tasks: [] };
  window.__sendProbe = probe;
  try {
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) probe.tasks.push([entry.startTime, entry.duration]);
    }).observe({ type: "longtask" });
  } catch {
    // WebKit has no long-task entries.
  }
  const shown = () => {
    const input = document.getElementById("user-input");
    if (!input || input.value !== "") return false;
    const bubbles = document.querySelectorAll("#chat-scroll [data-message-id]");
    for (let i = bubbles.length - 1; i >= Math.max(0, bubbles.length - 4); i--) {
      if (bubbles[i].textContent.includes(probe.marker)) return true;
    }
    return false;
  };
  const watch = (t) => {
    if (shown()) probe.shownAt = t;
    else requestAnimationFrame(watch);
  };
  document.addEventListener(
    "keydown",
    (e) => {
      if (e.target?.id !== "user-input" || !probe.marker) return;
      if (e.key === "Enter" && !probe.enterAt) {
        probe.enterAt = e.timeStamp;
        requestAnimationFrame(watch);
      } else if (e.ctrlKey && e.key.toLowerCase() === "v" && !probe.pasteAt) {
        probe.pasteAt = performance.now();
        const input = e.target;
        // The frame after the one that first has the whole text: that one has been drawn by then.
        const held = () => {
          if (input.value.length === probe.length) requestAnimationFrame(() => (probe.pastedAt = performance.now()));
          else requestAnimationFrame(held);
        };
        requestAnimationFrame(held);
      }
    },
    true,
  );
}

// Readies the probe for one send of `length` characters marked `marker`.
function armProbe([marker, length]) {
  Object.assign(window.__sendProbe, { marker, length, pasteAt: 0, pastedAt: 0, enterAt: 0, shownAt: 0, tasks: [] });
}

// The figures of the last send, once its short answer has ended (null until then).
function sendFigures() {
  const p = window.__sendProbe;
  const bubbles = document.querySelectorAll("#chat-scroll [data-message-id]");
  const answered = bubbles.length > 0 && bubbles[bubbles.length - 1].textContent.includes("noted");
  const typing = [...document.querySelectorAll("body *")].some(
    (e) => e.children.length === 0 && e.textContent === "Typing…",
  );
  if (!p.shownAt || !answered || typing) return null;
  // The long tasks that began between the Enter and the frame that showed the message.
  const during = p.tasks.filter(([start]) => start >= p.enterAt - 1 && start < p.shownAt).map(([, d]) => d);
  return { paste: p.pastedAt - p.pasteAt, shown: p.shownAt - p.enterAt, longest: Math.max(0, ...during) };
}

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

async function poll(read, what) {
  const end = Date.now() + WAIT_MS;
  for (;;) {
    const value = await read();
    if (value) return value;
    if (Date.now() > end) throw new Error(`${what} did not happen within ${WAIT_MS / 1000} s`);
    await pause(100);
  }
}

// chromium through Playwright.
async function openChromium() {
  const browser = await launchChromium();
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: ORIGIN });
  await context.route(/^(?!https?:\/\/127\.0\.0\.1[:/])[a-z-]+:\/\//, (r) => r.abort());
  const page = await context.newPage();
  await page.addInitScript(probes);
  await page.goto(`${ORIGIN}/auth`);
  await page.getByLabel("Email", { exact: true }).fill(DEMO.email);
  await page.getByLabel("Password", { exact: true }).fill(DEMO.password);
  await page.getByLabel("Password", { exact: true }).blur();
  await page.getByRole("button", { name: "Login" }).click();
  await page.waitForURL("**/chat");
  await page.locator("#user-input").waitFor();
  return {
    name: "chromium",
    run: (fn, arg) => page.evaluate(fn, arg),
    copy: (text) => page.evaluate((t) => navigator.clipboard.writeText(t), text),
    focusInput: () => page.locator("#user-input").focus(),
    paste: () => page.keyboard.press("Control+V"),
    enter: () => page.locator("#user-input").press("Enter"),
    close: () => browser.close(),
  };
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

function startDisplay(env) {
  return new Promise((resolve, reject) => {
    const xvfb = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1280x800x24", "-nolisten", "tcp"], {
      env,
      stdio: ["ignore", "ignore", "ignore", "pipe"],
    });
    let number = "";
    xvfb.once("error", reject);
    xvfb.stdio[3].on("data", (chunk) => {
      number += chunk.toString();
      if (number.includes("\n")) resolve({ xvfb, display: `:${number.trim()}` });
    });
  });
}

// WebKit: MiniBrowser driven by WebKitWebDriver on a display of its own, drawing as the desktop
// window draws on a machine without a GPU.
async function openWebKit() {
  if (!existsSync(MINIBROWSER)) throw new Error(`no MiniBrowser at ${MINIBROWSER} (set MINIBROWSER_PATH)`);
  const home = await mkdtemp(path.join(os.tmpdir(), "tallowmere-bench-webkit-"));
  await mkdir(path.join(home, "runtime"), { mode: 0o700 });
  const env = {
    ...process.env,
    HOME: home,
    XDG_CONFIG_HOME: path.join(home, "config"),
    XDG_DATA_HOME: path.join(home, "data"),
    XDG_CACHE_HOME: path.join(home, "cache"),
    XDG_RUNTIME_DIR: path.join(home, "runtime"),
    GDK_BACKEND: "x11",
    NO_AT_BRIDGE: "1",
  };
  delete env.WAYLAND_DISPLAY;
  if (!existsSync("/dev/dri")) env.WEBKIT_SKIA_ENABLE_CPU_RENDERING = "1";
  const children = [];
  const end = async () => {
    for (const child of children.reverse()) child.kill();
    await rm(home, { recursive: true, force: true, maxRetries: 5 });
  };
  try {
    const { xvfb, display } = await startDisplay(env);
    children.push(xvfb);
    env.DISPLAY = display;
    children.push(spawn("openbox", [], { env, stdio: "ignore" }));
    const port = await freePort();
    children.push(spawn("WebKitWebDriver", [`--port=${port}`], { env, stdio: "ignore" }));
    await poll(
      () =>
        fetch(`http://127.0.0.1:${port}/status`).then(
          (r) => r.ok,
          () => false,
        ),
      "WebKitWebDriver's start",
    );
    const browser = await remote({
      hostname: "127.0.0.1",
      port,
      logLevel: "error",
      capabilities: {
        browserName: "MiniBrowser",
        "webkitgtk:browserOptions": { binary: MINIBROWSER, args: ["--automation"] },
        "wdio:enforceWebDriverClassic": true,
      },
    });
    await browser.setTimeout({ script: WAIT_MS });
    await browser.setWindowRect(null, null, 1280, 800);
    await browser.url(`${ORIGIN}/auth`);
    const field = async (label) => {
      const id = await (await browser.$(`//label[normalize-space(.)="${label}"]`)).getAttribute("for");
      return browser.$(`[id="${id}"]`);
    };
    await (await field("Email")).setValue(DEMO.email);
    await (await field("Password")).setValue(DEMO.password);
    await (await browser.$('//button[normalize-space(.)="Login"]')).click();
    await poll(
      () => browser.execute(() => location.pathname === "/chat" && !!document.getElementById("user-input")),
      "the chat page",
    );
    await browser.execute(probes);
    const run = (fn, arg) => browser.execute(fn, arg);
    return {
      name: "WebKit",
      run,
      // A click of the user's own lets the page write the clipboard; nothing else in WebKit does.
      copy: async (text) => {
        await run((t) => {
          const b = document.createElement("button");
          b.id = "bench-copy";
          b.textContent = "copy";
          Object.assign(b.style, { position: "fixed", top: "0", left: "0", zIndex: 2147483647 });
          b.onclick = () => {
            b.remove();
            window.__copied = navigator.clipboard.writeText(t).then(
              () => "copied",
              (e) => String(e),
            );
          };
          document.body.append(b);
        }, text);
        await (await browser.$("#bench-copy")).click();
        const copied = await poll(() => browser.execute(() => window.__copied), "the copy");
        if (copied !== "copied") throw new Error(`the page could not write the clipboard: ${copied}`);
      },
      focusInput: async () => (await browser.$("#user-input")).click(),
      paste: () => browser.keys(["Control", "v"]),
      enter: () => browser.keys("Enter"),
      close: async () => {
        await browser.deleteSession().catch(() => {});
        await end();
      },
    };
  } catch (error) {
    await end();
    throw error;
  }
}

let sent = 0;
async function sendOnce(engine, chars) {
  const marker = `PASTE-MARK-${++sent}-${chars}`;
  const text = pastedText(chars, marker);
  // Pasted as the user pastes, with Ctrl+V (typing it in would take the editor far longer).
  await engine.copy(text);
  await engine.focusInput();
  await engine.run(armProbe, [marker, text.length]);
  await engine.paste();
  await poll(() => engine.run(() => window.__sendProbe.pastedAt > 0), "the paste");
  await engine.enter();
  return poll(() => engine.run(sendFigures), "the send and its answer");
}

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? s[Math.floor(s.length / 2)] : NaN;
};
const ms = (x) => (Number.isFinite(x) ? `${x.toFixed(1)} ms` : "n/a");
const sizeLabel = (chars) => (chars >= 1_000_000 ? `${chars / 1_000_000} M chars` : `${chars / 1024} KB`);

async function measure(open) {
  const engine = await open();
  try {
    // One small send first, so code loaded on first use is not counted.
    await sendOnce(engine, SIZES[0]);
    const results = Object.fromEntries(SIZES.map((s) => [s, { paste: [], shown: [], longest: [] }]));
    for (let i = 0; i < RUNS; i++) {
      for (const chars of SIZES) {
        const r = await sendOnce(engine, chars);
        for (const key of ["paste", "shown", "longest"]) results[chars][key].push(r[key]);
      }
    }
    return { name: engine.name, medians: (chars, key) => median(results[chars][key]), results };
  } finally {
    await engine.close();
  }
}

async function main() {
  const dist = buildIfNeeded(process.argv[2], "dist-bench-send", BACKEND);
  const backend = await startBackend(BACKEND_PORT, ORIGIN);
  const server = await startPreview(dist, PREVIEW_PORT);
  try {
    const engines = [];
    if (ENGINES.includes("chromium")) engines.push(await measure(openChromium));
    if (ENGINES.includes("webkit")) engines.push(await measure(openWebKit));
    const row = (label, values) => console.log(label.padEnd(58) + values.map((v) => String(v).padStart(14)).join(""));
    console.log(`send large text benchmark (${RUNS} sends of each size per engine, medians unless stated)`);
    for (const e of engines) {
      row(e.name, SIZES.map(sizeLabel));
      row(
        "  Ctrl+V to the frame after the input holds the text",
        SIZES.map((s) => ms(e.medians(s, "paste"))),
      );
      row(
        "  Enter to the empty input and the drawn bubble",
        SIZES.map((s) => ms(e.medians(s, "shown"))),
      );
      row(
        "    slowest of the runs",
        SIZES.map((s) => ms(Math.max(...e.results[s].shown))),
      );
      if (e.name === "chromium")
        row(
          "  longest task between them (over 50 ms)",
          SIZES.map((s) => ms(e.medians(s, "longest"))),
        );
      const [small, mid] = SIZES;
      row("  Enter ratio 400 KB : 4 KB (aim: at most 3x)", [
        "",
        `${(e.medians(mid, "shown") / e.medians(small, "shown")).toFixed(2)}x`,
      ]);
    }
    const chromium = engines.find((e) => e.name === "chromium");
    const webkit = engines.find((e) => e.name === "WebKit");
    if (chromium && webkit) {
      const ratio = (key) => SIZES.map((s) => `${(webkit.medians(s, key) / chromium.medians(s, key)).toFixed(2)}x`);
      row("WebKit : chromium (aim: at most 2x)", SIZES.map(sizeLabel));
      row("  paste", ratio("paste"));
      row("  send", ratio("shown"));
    }
  } finally {
    await new Promise((r) => server.httpServer.close(r));
    backend.kill();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
