// Modes page benchmark in headless chromium against the production build and the local backend.
// Prints figures only, side by side for 20 and for 10 000 stored user modes (aim: every figure of
// 10 000 within 10x of 20's, since only what is on screen is drawn):
//   1. first draw: an in-app move from the chat page to "/modes" (its module loads and the store
//      reads its document) until the list is drawn and the frame after it is produced;
//   2. one search keystroke: from the input event until the narrowed list is drawn;
//   3. clearing the search: from the input event until the whole list is drawn again;
//   4. one keystroke in the editor's name field: from the key going down to the frame after the
//      page has handled its input (aim: within 3x of 20's), and closing the editor after typing:
//      from the press on its close button to the frame after the editor is gone (what was typed
//      is written then);
//   5. one import of a file of 1 000 modes: from the file read until the longer list is drawn,
//      and how many times "mode-store" is written meanwhile;
//   6. a 200 MB file chosen for import: from the choice until the refusal shows.
//   node bench/modes-page.mjs [distDir]    (without distDir: builds into dist-bench-modes first)
import { buildIfNeeded, launchChromium, startBackend, startPreview } from "./shared/bench-backend.mjs";
import { median, signIn } from "./shared/page.mjs";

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
const importFile = JSON.stringify(
  Array.from({ length: IMPORTED }, (_, i) => mode(i + 5000)).map(({ id: _id, ...m }) => m),
);

// ---- in-page probes (installed before the page's scripts) ----

function probes() {
  const writes = [];
  window.__benchWrites = writes;
  const setItem = Storage.prototype.setItem;
  Storage.prototype.setItem = function (key, value) {
    if (key === "mode-store") writes.push(performance.now());
    return setItem.call(this, key, value);
  };
  // Key-down time of each key, and the frame after the page has handled its input event.
  window.__keys = [];
  document.addEventListener("keydown", () => window.__keys.push({ down: performance.now(), drawn: NaN }), true);
  window.addEventListener("input", () => {
    const entry = window.__keys.at(-1);
    if (entry)
      requestAnimationFrame(() =>
        setTimeout(() => {
          entry.drawn = performance.now();
        }, 0),
      );
  });
  const readAsText = FileReader.prototype.readAsText;
  FileReader.prototype.readAsText = function (...args) {
    window.__benchReadAt = performance.now();
    return readAsText.apply(this, args);
  };
  // How many modes the list shows: its own count when it draws only the rows on screen, else its cards.
  const listed = () => {
    const list = document.querySelector("[data-testid='mode-list']");
    const cards = document.querySelectorAll("[data-testid='mode-item']").length;
    return list?.dataset.count !== undefined && cards > 0 ? Number(list.dataset.count) : cards;
  };
  // Resolves after the frame that follows the moment the page lists `count` modes.
  window.__benchCards = (count, since) =>
    new Promise((resolve, reject) => {
      const check = () => {
        if (listed() === count) {
          requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - since()), 0));
          return;
        }
        if (performance.now() - since() > 60_000) reject(new Error(`never ${count} cards`));
        else setTimeout(check, 0);
      };
      check();
    });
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
  const chooser = page.waitForEvent("filechooser", { timeout: 0 });
  await page.getByRole("button", { name: "Import" }).click({ timeout: 0 });
  await (await chooser).setFiles({ name: "modes.json", mimeType: "application/json", buffer: Buffer.from(importFile) });
  const ms = await page.evaluate(async (cards) => {
    while (window.__benchReadAt === undefined) await new Promise((r) => setTimeout(r, 0));
    return window.__benchCards(cards, () => window.__benchReadAt);
  }, cards);
  const writes = await page.evaluate(() => window.__benchWrites.length);
  return { ms, writes };
}

async function editorKeystrokes(page, keys) {
  const name = page.locator(".modal-mode input[type='text']").first();
  await name.press("End", { timeout: 0 });
  await page.evaluate(() => {
    window.__keys = [];
  });
  for (const key of keys) {
    await name.press(key, { timeout: 0 });
    await page.waitForFunction(() => window.__keys.length > 0 && Number.isFinite(window.__keys.at(-1).drawn), null, {
      timeout: 0,
    });
  }
  return page.evaluate(() => window.__keys.map((k) => k.drawn - k.down));
}

async function openEditor(page) {
  await page.getByTestId("mode-item").first().getByRole("button", { name: "Edit" }).click({ timeout: 0 });
  await page.locator(".modal-mode input[type='text']").first().waitFor({ timeout: 0 });
}

async function closeEditor(page) {
  const close = page.locator(".modal-mode").getByRole("button", { name: "close" });
  await close.waitFor({ timeout: 0 });
  await page.evaluate(() => {
    window.__closed = undefined;
    let down = NaN;
    document.addEventListener(
      "pointerdown",
      () => {
        down = performance.now();
      },
      { capture: true, once: true },
    );
    const watch = new MutationObserver(() => {
      if (document.querySelector(".modal-mode") || !Number.isFinite(down)) return;
      watch.disconnect();
      requestAnimationFrame(() =>
        setTimeout(() => {
          window.__closed = performance.now() - down;
        }, 0),
      );
    });
    watch.observe(document.body, { childList: true, subtree: true });
  });
  await close.click({ timeout: 0 });
  return (await page.waitForFunction(() => window.__closed, null, { timeout: 0 })).jsonValue();
}

async function hugeFileRefusal(page, file) {
  // A page with many modes may still be busy drawing: wait for it as long as it takes.
  const chooser = page.waitForEvent("filechooser", { timeout: 0 });
  await page.getByRole("button", { name: "Import" }).click({ timeout: 0 });
  const t0 = Date.now();
  await (await chooser).setFiles(file);
  await page.getByText("The file is too large to be a modes file.").first().waitFor({ timeout: 0 });
  return Date.now() - t0;
}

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
    await signIn(page, ORIGIN);

    const SMALL = 20;
    const LARGE = Number(process.env.BENCH_MODES ?? 10_000);
    const sizes = [SMALL, LARGE];
    const { mkdtempSync, rmSync, truncateSync, writeFileSync } = await import("node:fs");
    const { tmpdir } = await import("node:os");
    const { join } = await import("node:path");
    const hugeDir = mkdtempSync(join(tmpdir(), "modes-bench-"));
    const huge = join(hugeDir, "huge-modes.json");
    writeFileSync(huge, "");
    truncateSync(huge, 200 * 1024 * 1024);
    const stores = Object.fromEntries(sizes.map((n) => [n, modeStore(n)]));
    const results = Object.fromEntries(
      sizes.map((n) => [
        n,
        { draw: [], search: [], clear: [], edit: [], close: [], imports: [], writes: [], huge: [] },
      ]),
    );
    for (let run = 0; run < RUNS; run++) {
      for (const n of sizes) {
        const r = results[n];
        r.draw.push(await openFromChat(page, stores[n], n + BUILTINS));
        // "7" is in the names of about a third of the user modes and in no built-in id.
        const matching = Array.from({ length: n }, (_, i) => String(i).padStart(4, "0")).filter((s) =>
          s.includes("7"),
        ).length;
        r.search.push(await searchKeystroke(page, "7", matching));
        r.clear.push(await searchKeystroke(page, "", n + BUILTINS));
        await openEditor(page);
        r.edit.push(...(await editorKeystrokes(page, ["x", "y", "z", "Backspace", "Backspace", "Backspace"])));
        r.close.push(await closeEditor(page));
        if (run === 0) r.huge.push(await hugeFileRefusal(page, huge));
        if (run < 3) {
          const { ms, writes } = await importOnce(page, n + BUILTINS + IMPORTED);
          r.imports.push(ms);
          r.writes.push(writes);
        }
      }
    }

    const row = (label, a, b) => console.log(`${label.padEnd(60)}${String(a).padStart(14)}${String(b).padStart(14)}`);
    console.log(`modes page benchmark (${RUNS} runs, medians; imports: 3 runs)`);
    row("", `${SMALL} modes`, `${LARGE} modes`);
    const line = (label, key, aim = 10) => {
      const a = median(results[SMALL][key]);
      const b = median(results[LARGE][key]);
      row(label, fmt(a), fmt(b));
      const ratio = b / a;
      row(
        `  ratio ${LARGE} : ${SMALL} (aim <= ${aim}x)`,
        "",
        `${ratio.toFixed(2)}x ${ratio <= aim ? "met" : "missed"}`,
      );
    };
    line("first draw: chat page to the list drawn", "draw");
    line("one search keystroke to the narrowed list drawn", "search");
    line("clearing the search to the whole list drawn", "clear");
    line("one key in the editor's name: key down to the frame after it", "edit", 3);
    line("closing the editor after typing: press to the frame after", "close");
    line(`import of ${IMPORTED} modes: file read to the longer list drawn`, "imports");
    row("  mode-store writes per import (max)", Math.max(...results[SMALL].writes), Math.max(...results[LARGE].writes));
    line("a 200 MB file chosen to its refusal shown", "huge");
    rmSync(hugeDir, { recursive: true, force: true });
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
