// Entry-size and first-paint benchmark of the production page. Prints figures only.
//   node bench/entry-size.mjs [distDir]    (default: web/dist when built, else a fresh dist-bench)
// 1. Gzip sizes of the entry chunk, of what it loads before it runs (preloaded chunks, stylesheet),
//    and a check that the lazy pages and the Markdown view stay out of that set; the sizes of the
//    Markdown view's chunk and of its parser's worker.
// 2. In headless chromium: time from navigation to the home page's first paint, next to the first
//    paint of a bare page served by the same server in the same run (cold context per load).
import { existsSync, readdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { gzipSync } from "node:zlib";
import { preview } from "vite";
import { webDir } from "../build/local-backend.mjs";
import { buildIfNeeded, launchChromium } from "./shared/bench-backend.mjs";

const RUNS = Number(process.env.BENCH_RUNS ?? 9);
// What the page may load before it runs, gzip.
const ENTRY_AIM_KB = 250;
// Lazy pages, the Markdown view and its parser's worker, and what modes load on use: the event
// parser and the seed texts.
const LAZY = [
  "Chat",
  "Settings",
  "ModesPage",
  "DebugAuth",
  "SessionList",
  "Markdown",
  "markdown.worker",
  "parse-event",
  "context-seeds",
];

const kb = (n) => `${(n / 1024).toFixed(1)} KB`;
const gz = (file) => gzipSync(readFileSync(file), { level: 9 }).length;

function staticImports(dist, rel, seen = new Set()) {
  if (seen.has(rel)) return seen;
  seen.add(rel);
  const text = readFileSync(path.join(dist, rel), "utf8");
  for (const m of text.matchAll(/(?:^|[;}\s])import\s*(?:[\w$*{}\s,]+from\s*)?["'](\.\/[^"']+\.js)["']/g)) {
    staticImports(dist, path.posix.join(path.posix.dirname(rel), m[1]), seen);
  }
  return seen;
}

function sizes(dist) {
  const html = readFileSync(path.join(dist, "index.html"), "utf8");
  const entry = /<script type="module"[^>]*src="\/([^"]+)"/.exec(html)[1];
  const preloads = [...html.matchAll(/rel="modulepreload"[^>]*href="\/([^"]+)"/g)].map((m) => m[1]);
  const styles = [...html.matchAll(/rel="stylesheet"[^>]*href="\/([^"]+)"/g)].map((m) => m[1]);
  const graph = [...staticImports(dist, entry)];
  const leaked = graph.filter((f) => LAZY.some((name) => path.basename(f).startsWith(`${name}-`)));
  console.log("Entry (gzip, level 9)");
  console.log(`  entry chunk ${entry}: ${kb(gz(path.join(dist, entry)))}`);
  for (const p of preloads) console.log(`  preloaded ${p}: ${kb(gz(path.join(dist, p)))}`);
  const jsTotal = graph.reduce((n, f) => n + gz(path.join(dist, f)), 0);
  const aim = ENTRY_AIM_KB * 1024;
  console.log(
    `  entry + its static imports (${graph.length} files): ${kb(jsTotal)}` +
      `  (aim <= ${ENTRY_AIM_KB} KB: ${jsTotal <= aim ? "met" : "missed"})`,
  );
  for (const s of styles) console.log(`  stylesheet ${s}: ${kb(gz(path.join(dist, s)))}`);
  console.log(
    `  lazy pages, Markdown view, parser, seeds in the entry's static graph: ${leaked.length ? leaked.join(", ") : "none"}`,
  );
  // Loaded with the first message: the Markdown view on the page, its parser in a worker.
  const assets = readdirSync(path.join(dist, "assets"));
  for (const [label, prefix] of [
    ["Markdown view chunk", "Markdown-"],
    ["Markdown parser worker", "markdown.worker-"],
  ]) {
    const file = assets.find((f) => f.startsWith(prefix) && f.endsWith(".js"));
    if (file) console.log(`  ${label} assets/${file}: ${kb(gz(path.join(dist, "assets", file)))}`);
  }
}

const BARE =
  '<!doctype html><html><head><meta charset="utf-8"><title>bare</title></head><body><p>bare</p></body></html>\n';

// Time of the frame after the hero title is in the document and shown: the home page's first paint.
const PROBE = () => {
  const mark = () => {
    const found = [...document.querySelectorAll("h1")].some(
      (h) => h.textContent === "Better AI Chatbot" && getComputedStyle(h).visibility !== "hidden",
    );
    if (!found) return false;
    requestAnimationFrame(() =>
      setTimeout(() => {
        window.__homePaint = performance.now();
      }, 0),
    );
    return true;
  };
  const watch = new MutationObserver(() => {
    if (mark()) watch.disconnect();
  });
  watch.observe(document, { childList: true, subtree: true, attributes: true });
};

async function firstPaint(browser, url, home) {
  const context = await browser.newContext({ serviceWorkers: "block", viewport: { width: 1280, height: 800 } });
  await context.route(/^(?!http:\/\/127\.0\.0\.1)/, (r) => r.abort());
  const page = await context.newPage();
  if (home) await page.addInitScript(PROBE);
  await page.goto(url);
  const value = home
    ? await page.waitForFunction(() => window.__homePaint, null, { timeout: 30000 }).then((h) => h.jsonValue())
    : await page
        .waitForFunction(() => performance.getEntriesByName("first-contentful-paint")[0]?.startTime, null, {
          timeout: 30000,
        })
        .then((h) => h.jsonValue());
  const fcp = await page.evaluate(() => performance.getEntriesByName("first-contentful-paint")[0]?.startTime ?? NaN);
  await context.close();
  return { value, fcp };
}

const stats = (xs) => {
  const s = xs.filter((x) => Number.isFinite(x)).sort((a, b) => a - b);
  if (!s.length) return "no value";
  return `median ${s[Math.floor(s.length / 2)].toFixed(0)} ms, min ${s[0].toFixed(0)} ms, max ${s[s.length - 1].toFixed(0)} ms`;
};

async function paints(dist) {
  // The bare page comes from the same server without touching the build folder.
  const bareRoute = {
    name: "bench-bare-page",
    configurePreviewServer(server) {
      server.middlewares.use("/bench-bare.html", (_req, res) => {
        res.setHeader("Content-Type", "text/html; charset=utf-8");
        res.end(BARE);
      });
    },
  };
  const server = await preview({
    root: webDir,
    configFile: false,
    plugins: [bareRoute],
    build: { outDir: dist },
    preview: { host: "127.0.0.1", port: 14390, strictPort: false },
    logLevel: "silent",
  });
  const base = server.resolvedUrls.local[0].replace(/\/$/, "");
  const browser = await launchChromium();
  try {
    const home = [],
      loading = [],
      bare = [];
    await firstPaint(browser, `${base}/`, true); // warm the server once
    for (let i = 0; i < RUNS; i++) {
      const h = await firstPaint(browser, `${base}/`, true);
      home.push(h.value);
      loading.push(h.fcp);
      bare.push((await firstPaint(browser, `${base}/bench-bare.html`, false)).value);
    }
    console.log(`First paint, headless chromium, ${RUNS} cold loads each, same server`);
    console.log(`  home page (hero shown):        ${stats(home)}`);
    console.log(`  home page first contentful:    ${stats(loading)}  ("Loading..." frame)`);
    console.log(`  bare page first contentful:    ${stats(bare)}`);
  } finally {
    await browser.close();
    await server.close();
  }
}

const dist = buildIfNeeded(process.argv[2], "dist-bench", "http://127.0.0.1:9", { useDist: true });
if (!existsSync(path.join(dist, "index.html"))) throw new Error(`${dist} holds no build`);
sizes(dist);
await paints(dist);
