// Settings page benchmark in headless chromium against the production build. Prints figures only.
//   1. One search keystroke in the prompt list, with 50 and with 5 000 stored prompts: from the
//      key going down to the frame after the list is drawn again (median over every keystroke of a
//      few typed queries).
//   2. One keystroke in the prompt editor's content field, with 50 and with 5 000 stored prompts:
//      from the key going down to the frame after the page has handled it (the prompt is stored
//      and the list behind the editor drawn again inside that handling).
//   3. One delete in the prompt list: from the press on the delete button of the row in the
//      middle of the view to the frame after the list is drawn again, with 50 prompts (the anchor)
//      and with 5 000, the list at its top (aim: within 3x of 50's), and with 5 000 after
//      scrolling the list down to its 2 050th row.
//   4. The settings page's first draw (navigation until the frame after its last card is in the
//      document), with no prompts and with 5 000, next to the home page's first draw (its hero
//      title) in the same run; a cold context for every load.
//   node bench/settings.mjs [distDir]   (default: web/dist when built, else a fresh dist-bench-settings)
import { existsSync } from "node:fs";
import path from "node:path";
import { preview } from "vite";
import { webDir } from "../build/local-backend.mjs";
import { buildIfNeeded, launchChromium } from "./shared/bench-backend.mjs";
import { median } from "./shared/page.mjs";

const PREVIEW_PORT = Number(process.env.BENCH_PREVIEW_PORT ?? 14440);
const RUNS = Number(process.env.BENCH_RUNS ?? 3);
const QUERIES = ["report", "travle", "kitchen"];

// ---- stored prompts ----

const WORDS = [
  "weekly",
  "status",
  "report",
  "travel",
  "checklist",
  "kitchen",
  "recipe",
  "meeting",
  "notes",
  "email",
  "draft",
  "summary",
  "code",
  "review",
  "poem",
  "letter",
  "budget",
  "plan",
  "interview",
  "questions",
];
let seq = 0;
const id = () => `p${String(++seq).padStart(20, "0")}`;
function promptStore(n) {
  const prompts = {};
  for (let i = 0; i < n; i++) {
    const key = id();
    const title = `${WORDS[i % WORDS.length]} ${WORDS[(i * 7 + 3) % WORDS.length]} ${WORDS[(i * 13 + 5) % WORDS.length]} ${i}`;
    prompts[key] = { id: key, title, content: `Prompt text number ${i}: ${title}.`, isUser: true };
  }
  return JSON.stringify({ state: { counter: 0, prompts, lastUpdateTime: 0 }, version: 3 });
}

// ---- in-page probes (installed before the page's scripts) ----

// The frame after the given text first shows in the document.
function drawProbe(text) {
  const mark = () => {
    if (!document.body || !document.body.textContent.includes(text)) return false;
    requestAnimationFrame(() =>
      setTimeout(() => {
        window.__drawn = performance.now();
      }, 0),
    );
    return true;
  };
  const watch = new MutationObserver(() => {
    if (mark()) watch.disconnect();
  });
  watch.observe(document, { childList: true, subtree: true });
}

// Key-down time of each key, and the frame after the page has handled its input event (the
// search runs and the list is drawn inside that handling).
function keystrokeProbe() {
  window.__keys = [];
  document.addEventListener(
    "keydown",
    () => {
      window.__keys.push({ down: performance.now(), drawn: NaN });
    },
    true,
  );
  window.addEventListener("input", () => {
    const entry = window.__keys.at(-1);
    if (!entry) return;
    requestAnimationFrame(() =>
      setTimeout(() => {
        entry.drawn = performance.now();
      }, 0),
    );
  });
}

// Press time of each click, and the frame after the page has handled it.
function clickProbe() {
  window.__clicks = [];
  document.addEventListener(
    "pointerdown",
    () => {
      window.__clicks.push({ down: performance.now(), drawn: NaN });
    },
    true,
  );
  window.addEventListener("click", () => {
    const entry = window.__clicks.at(-1);
    if (!entry) return;
    requestAnimationFrame(() =>
      setTimeout(() => {
        entry.drawn = performance.now();
      }, 0),
    );
  });
}

const aimLine = (ratio, aim) =>
  `  ratio of medians: ${ratio.toFixed(1)}x (aim <= ${aim}x: ${ratio <= aim ? "met" : "missed"})`;
const fmt = (xs) => {
  const s = xs.filter(Number.isFinite).sort((a, b) => a - b);
  if (!s.length) return "no value";
  return `median ${median(s).toFixed(1)} ms, min ${s[0].toFixed(1)} ms, max ${s[s.length - 1].toFixed(1)} ms (${s.length} samples)`;
};

async function newPage(browser, storedPrompts) {
  const context = await browser.newContext({ serviceWorkers: "block", viewport: { width: 1280, height: 800 } });
  await context.route(/^(?!http:\/\/127\.0\.0\.1)/, (r) => r.abort());
  if (storedPrompts) {
    await context.addInitScript((text) => {
      if (!localStorage.getItem("prompt-store")) localStorage.setItem("prompt-store", text);
    }, storedPrompts);
  }
  return { context, page: await context.newPage() };
}

async function firstDraw(browser, url, text, storedPrompts) {
  const { context, page } = await newPage(browser, storedPrompts);
  await page.addInitScript(drawProbe, text);
  await page.goto(url);
  const value = await page.waitForFunction(() => window.__drawn, null, { timeout: 30000 }).then((h) => h.jsonValue());
  await context.close();
  return value;
}

async function keystrokes(browser, base, storedPrompts) {
  const { context, page } = await newPage(browser, storedPrompts);
  await page.goto(`${base}/settings`);
  await page.getByRole("button", { name: "Edit" }).click();
  const search = page.getByPlaceholder("Search Prompts");
  await search.waitFor();
  await page.evaluate(keystrokeProbe);
  const times = [];
  for (const query of QUERIES) {
    await search.fill("");
    await page.waitForTimeout(100);
    await page.evaluate(() => {
      window.__keys = [];
    });
    for (const key of query) {
      await search.press(key);
      await page.waitForFunction(() => window.__keys.length > 0 && Number.isFinite(window.__keys.at(-1).drawn), null, {
        timeout: 10000,
      });
    }
    times.push(...(await page.evaluate(() => window.__keys.map((k) => k.drawn - k.down))));
  }
  await context.close();
  return times;
}

const EDIT_TEXT = " and then some more words";

async function editorKeystrokes(browser, base, storedPrompts) {
  const { context, page } = await newPage(browser, storedPrompts);
  await page.goto(`${base}/settings`);
  await page.getByRole("button", { name: "Edit" }).click();
  const list = page.getByRole("dialog").filter({ hasText: "Prompt List" });
  await list.locator("[class*='_user-prompt-item_']").first().getByRole("button").nth(1).click();
  const content = page.getByRole("dialog").filter({ hasText: "Edit Prompt" }).locator("textarea");
  await content.waitFor();
  await content.press("End");
  await page.evaluate(keystrokeProbe);
  for (const key of EDIT_TEXT) {
    await content.press(key === " " ? "Space" : key);
    await page.waitForFunction(() => window.__keys.length > 0 && Number.isFinite(window.__keys.at(-1).drawn), null, {
      timeout: 10000,
    });
  }
  const times = await page.evaluate(() => window.__keys.map((k) => k.drawn - k.down));
  await context.close();
  return times;
}

const DELETES = 5;

// Deletes rows one after another, each the row at the middle of the list's view: with the list
// at its top, or after scrolling it down, a few screens at a time, until the row of prompt
// `scrolledTo` is drawn.
async function deletes(browser, base, storedPrompts, scrolledTo) {
  const { context, page } = await newPage(browser, storedPrompts);
  await page.goto(`${base}/settings`);
  await page.getByRole("button", { name: "Edit" }).click();
  const dialog = page.getByRole("dialog").filter({ hasText: "Prompt List" });
  await dialog.locator("[class*='_user-prompt-item_']").first().waitFor();
  const list = dialog.locator("[class*='_user-prompt-list_']");
  if (scrolledTo > 0) {
    const drawn = (n) =>
      [...document.querySelectorAll("[class*='_user-prompt-title_']")].some((e) => e.textContent.endsWith(` ${n}`));
    while (!(await page.evaluate(drawn, scrolledTo))) {
      await list.evaluate((el) => {
        el.scrollTop += 3 * el.clientHeight;
      });
      await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0))));
    }
    // The row of that prompt is brought to the middle of the view.
    await list.evaluate((el, n) => {
      const row = [...el.querySelectorAll("[class*='_user-prompt-title_']")].find((e) =>
        e.textContent.endsWith(` ${n}`),
      );
      row.scrollIntoView({ block: "center" });
    }, scrolledTo);
  }
  await page.evaluate(clickProbe);
  for (let i = 0; i < DELETES; i++) {
    const title = await list.evaluate((el) => {
      const box = el.getBoundingClientRect();
      const hit = document.elementFromPoint(box.left + 20, box.top + box.height / 2);
      return hit.closest("[class*='_user-prompt-item_']").querySelector("[class*='_user-prompt-title_']").textContent;
    });
    const row = dialog.locator("[class*='_user-prompt-item_']").filter({ has: page.getByText(title, { exact: true }) });
    await row.getByRole("button").first().click();
    await page.waitForFunction(
      () => window.__clicks.length > 0 && Number.isFinite(window.__clicks.at(-1).drawn),
      null,
      { timeout: 10000 },
    );
    await page.waitForFunction(
      (t) => ![...document.querySelectorAll("[class*='_user-prompt-title_']")].some((e) => e.textContent === t),
      title,
      { timeout: 10000 },
    );
  }
  const times = await page.evaluate(() => window.__clicks.map((k) => k.drawn - k.down));
  await context.close();
  return times;
}

// No backend is needed: the pages are measured signed out.
const dist = buildIfNeeded(process.argv[2], "dist-bench-settings", "http://127.0.0.1:9", { useDist: true });
if (!existsSync(path.join(dist, "index.html"))) throw new Error(`${dist} holds no build`);
const server = await preview({
  root: webDir,
  configFile: false,
  build: { outDir: dist },
  preview: { host: "127.0.0.1", port: PREVIEW_PORT, strictPort: false },
  logLevel: "silent",
});
const base = server.resolvedUrls.local[0].replace(/\/$/, "");
const browser = await launchChromium();
try {
  const small = promptStore(50);
  const large = promptStore(5000);
  const few = await keystrokes(browser, base, small);
  const many = await keystrokes(browser, base, large);
  console.log("Prompt list, one search keystroke (key down to the frame after the list is drawn)");
  console.log(`  50 prompts:    ${fmt(few)}`);
  console.log(`  5 000 prompts: ${fmt(many)}`);
  console.log(aimLine(median(many) / median(few), 20));

  const editFew = [],
    editMany = [];
  for (let i = 0; i < RUNS; i++) {
    editFew.push(...(await editorKeystrokes(browser, base, small)));
    editMany.push(...(await editorKeystrokes(browser, base, large)));
  }
  console.log("Prompt editor, one keystroke in the content (key down to the frame after it is handled)");
  console.log(`  50 prompts:    ${fmt(editFew)}`);
  console.log(`  5 000 prompts: ${fmt(editMany)}`);
  console.log(aimLine(median(editMany) / median(editFew), 2));

  const fewTop = [],
    top = [],
    scrolled = [];
  for (let i = 0; i < RUNS; i++) {
    fewTop.push(...(await deletes(browser, base, small, 0)));
    top.push(...(await deletes(browser, base, large, 0)));
    scrolled.push(...(await deletes(browser, base, large, 2049)));
  }
  console.log("Prompt list, one delete (press to the frame after the list is drawn again)");
  console.log(`  50 prompts, list at its top:      ${fmt(fewTop)}`);
  console.log(`  5 000 prompts, list at its top:   ${fmt(top)}`);
  console.log(aimLine(median(top) / median(fewTop), 3));
  console.log(`  5 000 prompts, scrolled to 2 050: ${fmt(scrolled)}`);
  console.log(aimLine(median(scrolled) / median(top), 2));

  const home = [],
    empty = [],
    full = [];
  await firstDraw(browser, `${base}/settings`, "Clear All Data", null); // warm the server once
  for (let i = 0; i < RUNS; i++) {
    home.push(await firstDraw(browser, `${base}/`, "Better AI Chatbot", null));
    empty.push(await firstDraw(browser, `${base}/settings`, "Clear All Data", null));
    full.push(await firstDraw(browser, `${base}/settings`, "Clear All Data", large));
  }
  console.log(`First draw, headless chromium, ${RUNS} cold loads each, same server`);
  console.log(`  home page (anchor):            ${fmt(home)}`);
  console.log(`  settings page, no prompts:     ${fmt(empty)}`);
  console.log(`  settings page, 5 000 prompts:  ${fmt(full)}`);
} finally {
  await browser.close();
  await server.close();
}
