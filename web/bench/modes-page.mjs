// Modes page benchmark in headless chromium against the production build and the local backend.
// Prints figures only, side by side for 20 and for 1 000 stored user modes:
//   1. first draw: an in-app move from the chat page to "/modes" (its module loads and the store
//      reads its document) until every card is drawn and the frame after it is produced;
//   2. one search keystroke: from the input event until the narrowed list is drawn;
//   3. one import of a file of 1 000 modes: from the file read until the new cards are drawn,
//      and how many times "mode-store" is written meanwhile.
//   node bench/modes-page.mjs [distDir]    (without distDir: builds into dist-bench-modes first)
import { DEMO, buildIfNeeded, launchChromium, startBackend, startPreview } from "./shared/bench-backend.mjs";

const BACKEND_PORT = Number(process.env.BENCH_BACKEND_PORT ?? 18872);
const PREVIEW_PORT = Number(process.env.BENCH_PREVIEW_PORT ?? 14272);
const RUNS = Number(process.env.BENCH_RUNS ?? 5);
const BACKEND = `http://127.0.0.1:${BACKEND_PORT}`;
const ORIGIN = `http://127.0.0.1:${PREVIEW_PORT}`;
const BUILTINS = 35;
const IMPORTED = 1000;



// ---- stored modes ----

const AVATARS = ["1f600", "1f47e", "1f916", "1f4da", "gpt-bot"];
let seq = 0;
const newId = () => `bench${String(++seq).padStart(16, "0")}`;
function mode(i) {
  return {
    avatar: AVATARS[i % AVATARS.length],
    name: `Mode ${String(i).padStart(4, "0")} helper`,
    context: [{ id: `seed-${i}`, role: "system", content: `You help with task number ${i}.` }],
    useGlobalConfig: true,
    AIModelSettings: { historyMessageCount: 4, sendMemory: true },
    lang: i % 2 ? "en" : "cn",
    id: newId(),
  };
}
function modeStore(n) {
  const modes = {};
  for (let i = 0; i < n; i++) {
    const m = mode(i);
    modes[m.id] = m;
  }
  return JSON.stringify({ state: { modes, lastUpdateTime: 0 }, version: 3.1 });
}
const importFile = JSON.stringify(Array.from({ length: IMPORTED }, (_, i) => mode(i + 5000)).map(({ id: _id, ...m }) => m));

// ---- in-page probes (installed before the page's scripts) ----

function probes() {
  const writes = [];
  window.__benchWrites = writes;
  const setItem = Storage.prototype.setItem;
  Storage.prototype.setItem = function (key, value) {
    if (key === "mode-store") writes.push(performance.now());
    return setItem.call(this, key, value);
  };
  const readAsText = FileReader.prototype.readAsText;
  FileReader.prototype.readAsText = function (...args) {
    window.__benchReadAt = performance.now();
    return readAsText.apply(this, args);
  };
  // Resolves after the frame that follows the moment the page holds `count` cards.
  window.__benchCards = (count, since) =>
    new Promise((resolve, reject) => {
      const check = () => {
        if (document.querySelectorAll("[data-testid='mode-item']").length === count) {
          requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - since()), 0));
          return;
        }
        if (performance.now() - since() > 60_000) reject(new Error(`never ${count} cards`));
        else setTimeout(check, 0);
      };
      check();
    });
}

async function signIn(page) {
  await page.goto(`${ORIGIN}/auth`);
  await page.getByLabel("Email", { exact: true }).fill(DEMO.email);
  await page.getByLabel("Password", { exact: true }).fill(DEMO.password);
  await page.getByLabel("Password", { exact: true }).blur();
  await page.getByRole("button", { name: "Login" }).click();
  await page.waitForURL("**/chat");
  await page.waitForFunction(() => localStorage.getItem("auth_user_info") !== null);
}

async function openFromChat(page, storeText, cards) {
  await page.evaluate((text) => localStorage.setItem("mode-store", text), storeText);
  await page.goto(`${ORIGIN}/chat`);
  await page.locator("#user-input").waitFor();
  return page.evaluate(async (cards) => {
    const t0 = performance.now();
    history.pushState({}, "", "/modes");
    window.dispatchEvent(new PopStateEvent("popstate"));
    return window.__benchCards(cards, () => t0);
  }, cards);
}

async function searchKeystroke(page, text, cards) {
  return page.evaluate(
    async ({ text, cards }) => {
      const input = document.querySelector("input[placeholder='Search Modes']");
      const set = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set;
      set.call(input, "");
      input.dispatchEvent(new Event("input", { bubbles: true }));
      await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
      const t0 = performance.now();
      set.call(input, text);
      input.dispatchEvent(new Event("input", { bubbles: true }));
      return window.__benchCards(cards, () => t0);
    },
    { text, cards },
  );
}

async function importOnce(page, cards) {
  await page.evaluate(() => {
    window.__benchWrites.length = 0;
    window.__benchReadAt = undefined;
  });
  const chooser = page.waitForEvent("filechooser");
  await page.getByRole("button", { name: "Import" }).click();
  await (await chooser).setFiles({ name: "modes.json", mimeType: "application/json", buffer: Buffer.from(importFile) });
  const ms = await page.evaluate(async (cards) => {
    while (window.__benchReadAt === undefined) await new Promise((r) => setTimeout(r, 0));
    return window.__benchCards(cards, () => window.__benchReadAt);
  }, cards);
  const writes = await page.evaluate(() => window.__benchWrites.length);
  return { ms, writes };
}

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? s[Math.floor(s.length / 2)] : NaN;
};
const fmt = (x) => `${x.toFixed(1)} ms`;

async function main() {
  const dist = buildIfNeeded(process.argv[2], "dist-bench-modes", BACKEND);
  const backend = await startBackend(BACKEND_PORT, ORIGIN);
  const server = await startPreview(dist, PREVIEW_PORT);
  const browser = await launchChromium();
  try {
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
    await context.route(/^(?!https?:\/\/127\.0\.0\.1[:/])[a-z-]+:\/\//, (r) => r.abort());
    const page = await context.newPage();
    await page.addInitScript(probes);
    await signIn(page);

    const sizes = [20, 1000];
    const stores = Object.fromEntries(sizes.map((n) => [n, modeStore(n)]));
    const results = Object.fromEntries(sizes.map((n) => [n, { draw: [], search: [], imports: [], writes: [] }]));
    for (let run = 0; run < RUNS; run++) {
      for (const n of sizes) {
        const r = results[n];
        r.draw.push(await openFromChat(page, stores[n], n + BUILTINS));
        // "7" is in the names of about a third of the user modes and in no built-in id.
        const matching = Array.from({ length: n }, (_, i) => String(i).padStart(4, "0")).filter((s) => s.includes("7")).length;
        r.search.push(await searchKeystroke(page, "7", matching));
        await searchKeystroke(page, "", n + BUILTINS);
        if (run < 3) {
          const { ms, writes } = await importOnce(page, n + BUILTINS + IMPORTED);
          r.imports.push(ms);
          r.writes.push(writes);
        }
      }
    }

    const row = (label, a, b) => console.log(`${label.padEnd(60)}${String(a).padStart(14)}${String(b).padStart(14)}`);
    console.log(`modes page benchmark (${RUNS} runs, medians; imports: 3 runs)`);
    row("", "20 modes", "1000 modes");
    const line = (label, key) => {
      const a = median(results[20][key]);
      const b = median(results[1000][key]);
      row(label, fmt(a), fmt(b));
      row("  ratio 1000 : 20", "", `${(b / a).toFixed(2)}x`);
    };
    line("first draw: chat page to every card drawn", "draw");
    line("one search keystroke to the narrowed list drawn", "search");
    line(`import of ${IMPORTED} modes: file read to the new cards drawn`, "imports");
    row("  mode-store writes per import (max)", Math.max(...results[20].writes), Math.max(...results[1000].writes));
  } finally {
    await browser.close();
    await new Promise((r) => server.httpServer.close(r));
    backend.kill();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
