// Command palette benchmark in headless chromium. Prints figures only:
//   1. from a key press in the search box to the drawn result list (the frame after the list
//      changed), with all 181 commands and, in the same run, with only the first 20;
//   2. the entry chunk with its preloads (gzip) of the production build, when one is in web/dist.
//   node bench/palette.mjs
import { existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import path from "node:path";
import { gzipSync } from "node:zlib";
import react from "@vitejs/plugin-react";
import { build, preview } from "vite";
import { webDir } from "../build/local-backend.mjs";
import { launchChromium } from "./shared/bench-backend.mjs";
import { median } from "./shared/page.mjs";

const PREVIEW_PORT = Number(process.env.BENCH_PREVIEW_PORT ?? 14431);
const RUNS = Number(process.env.BENCH_RUNS ?? 20);
const SMALL = 20;

async function bundle() {
  const outDir = mkdtempSync(path.join(webDir, "node_modules", ".tmp-palette-bench-"));
  await build({
    root: path.join(webDir, "bench", "palette-page"),
    configFile: false,
    logLevel: "error",
    plugins: [react()],
    define: {
      "import.meta.env.VITE_CHAT_ENDPOINT": JSON.stringify("http://127.0.0.1:9/api/chat"),
      "import.meta.env.VITE_RUNTIME_ENV": JSON.stringify("production"),
    },
    build: { outDir, emptyOutDir: true },
  });
  return { outDir, cleanup: () => rmSync(outDir, { recursive: true, force: true }) };
}

// Resolves with the time from the next key press in the search box to the frame after the list changed.
function armMeasure() {
  const search = document.querySelector('input[placeholder^="Search commands"]');
  window.__measured = new Promise((resolve) => {
    let pressed = 0;
    search.addEventListener("keydown", () => (pressed = performance.now()), { capture: true, once: true });
    const list = new MutationObserver(() => {
      if (!pressed) return;
      list.disconnect();
      requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => resolve(performance.now() - pressed);
        channel.port2.postMessage(0);
      });
    });
    list.observe(document.body, { childList: true, subtree: true, characterData: true });
  });
}

async function openPage(browser, origin, commands) {
  const page = await browser.newPage();
  await page.goto(`${origin}/?commands=${commands}`);
  await page.evaluate(() => window.openPalette());
  const search = page.getByPlaceholder("Search commands... (Ctrl+K)");
  await search.waitFor();
  return { page, search, count: await page.evaluate(() => window.paletteCommandCount) };
}

async function onePress({ page, search }) {
  await search.fill("");
  await page.locator(".mantine-Spotlight-action").first().waitFor();
  await page.evaluate(armMeasure);
  await search.press("e");
  return page.evaluate(() => window.__measured);
}

// The entry chunk and the chunks the page preloads with it, as the browser fetches them first.
function entrySize() {
  const dist = path.join(webDir, "dist");
  if (!existsSync(path.join(dist, "index.html"))) {
    console.log("Entry: no production build in web/dist, skipped");
    return;
  }
  const html = readFileSync(path.join(dist, "index.html"), "utf8");
  const entry = /<script type="module"[^>]*src="\/([^"]+)"/.exec(html)[1];
  const preloads = [...html.matchAll(/rel="modulepreload"[^>]*href="\/([^"]+)"/g)].map((m) => m[1]);
  const gz = (file) => gzipSync(readFileSync(path.join(dist, file)), { level: 9 }).length;
  const total = [entry, ...preloads].reduce((n, f) => n + gz(f), 0);
  console.log(
    `Entry chunk with its preloads (gzip, level 9): ${(total / 1024).toFixed(1)} KB in ${preloads.length + 1} files`,
  );
}

async function main() {
  const { outDir, cleanup } = await bundle();
  const server = await preview({
    root: webDir,
    configFile: false,
    logLevel: "error",
    build: { outDir },
    preview: { host: "127.0.0.1", port: PREVIEW_PORT, strictPort: true },
  });
  const browser = await launchChromium();
  try {
    const origin = `http://127.0.0.1:${PREVIEW_PORT}`;
    const full = await openPage(browser, origin, 181);
    const small = await openPage(browser, origin, SMALL);
    // A first press of each warms the code paths; then the two alternate.
    await onePress(full);
    await onePress(small);
    const times = { full: [], small: [] };
    for (let i = 0; i < RUNS; i++) {
      times.full.push(await onePress(full));
      times.small.push(await onePress(small));
    }
    const [a, b] = [median(times.full), median(times.small)];
    console.log(`Palette: key press in the search box to the drawn result list, median of ${RUNS}`);
    console.log(
      `  ${full.count} commands: ${a.toFixed(1)} ms   ${small.count} commands: ${b.toFixed(1)} ms   ratio ${(a / b).toFixed(2)}`,
    );
  } finally {
    await browser.close();
    await new Promise((resolve) => server.httpServer.close(resolve));
    cleanup();
  }
  entrySize();
}

await main();
