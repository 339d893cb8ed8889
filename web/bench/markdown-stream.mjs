// Replies of mixed Markdown (headings, prose, tables, code blocks) of 10 KB, 100 KB and 300 KB,
// streamed through the real chat view in headless chromium against the production build, side by
// side: the main-thread time per applied update (all the page's tasks from the first piece to the
// final drawing, counted by the browser, less its idle rate, over the updates that changed what
// the page shows), the longest task (the
// long-task observer's, which sees tasks of 50 ms and more), and the time from the last piece's
// arrival to the reply's final drawing (its last change, once no text waits for its parse).
// Each reply streams in the same time, so its pieces grow with its size. Prints figures only.
//   node bench/markdown-stream.mjs [distDir]    (without distDir: builds into dist-bench-markdown first)
import { buildIfNeeded, launchChromium, startBackend, startPreview } from "./shared/bench-backend.mjs";
import { median, signIn } from "./shared/page.mjs";
import { chatStoreWriteProbe, streamChunkProbe } from "./shared/probes.mjs";

const BACKEND_PORT = Number(process.env.BENCH_BACKEND_PORT ?? 18871);
const PREVIEW_PORT = Number(process.env.BENCH_PREVIEW_PORT ?? 14271);
const RUNS = Number(process.env.BENCH_RUNS ?? 3);
const BACKEND = `http://127.0.0.1:${BACKEND_PORT}`;
const ORIGIN = `http://127.0.0.1:${PREVIEW_PORT}`;
const SIZES_KB = [10, 100, 300];
// Every reply streams over about this long, in pieces of one section each.
const STREAM_MS = 6_000;
const UPDATE_MS = 500;

// One section of a reply; the stand-in writes the piece's number after it, which ends its prose.
const SECTION = [
  "words of the answer, with **bold**, a [link](/#/chat) and `inline code`, long enough to wrap in the bubble.",
  "## A heading",
  "| Name | Value | Note |\n|---|---|---|\n| alpha | 1 | first |\n| beta | 2 | second |",
  "```ts\nconst value = 1;\nconsole.log(`value ${value}`);\n```",
  "- a point\n- another point, with _emphasis_",
  "End of the section",
].join("\n\n");

// Installed before the page's scripts: every change inside a message's Markdown, and every long task.
function drawingProbe() {
  const drawn = [];
  const long = [];
  window.__benchDrawn = drawn;
  window.__benchLong = long;
  new MutationObserver((records) => {
    if (records.some((r) => (r.target.nodeType === 1 ? r.target : r.target.parentElement)?.closest(".markdown-body")))
      drawn.push(performance.now());
  }).observe(document, { subtree: true, childList: true, characterData: true });
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) long.push([e.startTime, e.duration]);
  }).observe({ type: "longtask" });
}

let seq = 0;
const id = (p) => `${p}${String(++seq).padStart(21 - p.length, "0")}`;
const ASKED = id("m");
const chatStore = () =>
  JSON.stringify({
    state: {
      sessions: [
        {
          id: id("s"),
          topic: "Streamed",
          memory: "",
          stats: { tokenCount: 0, wordCount: 0, charCount: 0, price: 0 },
          hasUserScrolled: false,
          lastUpdate: Date.now() - 3_600_000,
          summarizedUntil: 0,
          status: [],
          references: "",
          mode: { id: "Fastest AI", AIModelSettings: { historyMessageCount: 4, sendMemory: false } },
          store: {},
          messages: [{ id: ASKED, time: "2025-01-05T13:31:00", role: "assistant", content: "Ask me." }],
        },
      ],
      activeSessionIndex: 0,
      inputRef: null,
      scrollRef: null,
      showOptionControl: false,
      optionConfig: null,
      showNumberControl: false,
      numberConfig: null,
      lastUpdateTime: 0,
    },
    version: 3.1,
  });

async function taskTime(cdp) {
  const { metrics } = await cdp.send("Performance.getMetrics");
  return metrics.find((m) => m.name === "TaskDuration").value * 1000;
}

async function streamOnce(page, cdp, kb) {
  const pieces = Math.max(1, Math.round((kb * 1000) / (SECTION.length + 5)));
  const intervalMs = Math.max(1, Math.round(STREAM_MS / pieces));
  // Stored from a page of the origin that is not the app, so no copy of the app writes over it.
  await page.goto(`${ORIGIN}/robots.txt`);
  await page.evaluate((text) => localStorage.setItem("chat-store", text), chatStore());
  await page.goto(`${ORIGIN}/chat`);
  await page.locator(`[data-message-id='${ASKED}']`).waitFor();
  await page.locator("#user-input").fill(`::test:: slow ${JSON.stringify({ pieces, intervalMs, text: SECTION })}`);
  await page.evaluate(() => {
    for (const list of [window.__benchChunks, window.__benchWrites, window.__benchDrawn, window.__benchLong])
      list.length = 0;
  });
  // The page's own work while nothing happens (timers, the input's caret), taken off below.
  const idleFrom = [await taskTime(cdp), Date.now()];
  await page.waitForTimeout(2_000);
  const busyBefore = await taskTime(cdp);
  const startedAt = Date.now();
  const idleRate = (busyBefore - idleFrom[0]) / (startedAt - idleFrom[1]);
  await page.locator("#user-input").press("Enter");
  // Waiting out the reply instead of polling the page keeps the driver's own work out of the tasks.
  await page.waitForTimeout(pieces * intervalMs + 2_000);
  await page.getByText("Typing…").waitFor({ state: "detached", timeout: 120_000 });
  // Drawn in its final form: nothing waits for its parse, and a while without a change.
  await page.waitForFunction(() => !document.querySelector("#chat-scroll .plain-text[aria-busy]"), null, {
    timeout: 120_000,
  });
  for (;;) {
    const last = await page.evaluate(() => window.__benchDrawn.at(-1) ?? 0);
    await page.waitForTimeout(1_000);
    if ((await page.evaluate(() => window.__benchDrawn.at(-1) ?? 0)) === last) break;
  }
  const busyAfter = (await taskTime(cdp)) - idleRate * (Date.now() - startedAt);
  const { chunks, drawn, long, tables } = await page.evaluate(() => ({
    chunks: window.__benchChunks,
    drawn: window.__benchDrawn,
    long: window.__benchLong,
    tables: document.querySelectorAll("#chat-scroll [data-message-id]:last-child .markdown-body table").length,
  }));
  // The page applies a streamed reply's text at most every 500 ms: each such window is one update.
  const updates = Math.max(1, Math.ceil(((drawn.at(-1) ?? 0) - (chunks[0]?.start ?? 0)) / UPDATE_MS));
  const lastPiece = chunks.filter((c) => c.start < (drawn.at(-1) ?? 0)).at(-1)?.start ?? NaN;
  return {
    perUpdate: (busyAfter - busyBefore) / Math.max(1, updates),
    updates,
    longest: Math.max(0, ...long.map(([, d]) => d)),
    toFinal: (drawn.at(-1) ?? NaN) - lastPiece,
    tables,
    pieces,
  };
}

const ms = (x) => (Number.isFinite(x) ? `${x.toFixed(1)} ms` : "n/a");

async function main() {
  const dist = buildIfNeeded(process.argv[2], "dist-bench-markdown", BACKEND);
  const backend = await startBackend(BACKEND_PORT, ORIGIN);
  const server = await startPreview(dist, PREVIEW_PORT);
  const browser = await launchChromium();
  try {
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
    await context.route(/^(?!https?:\/\/127\.0\.0\.1[:/])[a-z-]+:\/\//, (r) => r.abort());
    const page = await context.newPage();
    for (const probe of [chatStoreWriteProbe, streamChunkProbe, drawingProbe]) await page.addInitScript(probe);
    await signIn(page, ORIGIN);
    const cdp = await context.newCDPSession(page);
    await cdp.send("Performance.enable");

    const results = Object.fromEntries(SIZES_KB.map((kb) => [kb, []]));
    for (let i = 0; i < RUNS; i++) for (const kb of SIZES_KB) results[kb].push(await streamOnce(page, cdp, kb));

    const pick = (kb, key) => results[kb].map((r) => r[key]);
    const row = (label, cells) =>
      console.log(`${label.padEnd(48)}${cells.map((c) => String(c).padStart(14)).join("")}`);
    console.log(
      `Markdown streaming benchmark (${RUNS} replies each, medians; each reply streamed over ~${STREAM_MS / 1000} s)`,
    );
    row(
      "",
      SIZES_KB.map((kb) => `${kb} KB`),
    );
    row(
      "pieces streamed",
      SIZES_KB.map((kb) => pick(kb, "pieces")[0]),
    );
    row(
      "updates (500 ms of stream each, the page's pace)",
      SIZES_KB.map((kb) => median(pick(kb, "updates"))),
    );
    row(
      "tables drawn at the end (of one per piece)",
      SIZES_KB.map((kb) => median(pick(kb, "tables"))),
    );
    row(
      "main-thread time per applied update",
      SIZES_KB.map((kb) => ms(median(pick(kb, "perUpdate")))),
    );
    row(
      "longest task (0: none of 50 ms or more)",
      SIZES_KB.map((kb) => ms(Math.max(...pick(kb, "longest")))),
    );
    row(
      "last piece to final drawing",
      SIZES_KB.map((kb) => ms(median(pick(kb, "toFinal")))),
    );
    const [small, mid, large] = SIZES_KB.map((kb) => median(pick(kb, "perUpdate")));
    row("per update, 100 KB : 10 KB (aim: at most 1.5x)", ["", `${(mid / small).toFixed(2)}x`, ""]);
    const [, midFinal, largeFinal] = SIZES_KB.map((kb) => median(pick(kb, "toFinal")));
    row("to final drawing, 300 KB : 100 KB (aim: at most 3x)", ["", "", `${(largeFinal / midFinal).toFixed(2)}x`]);
    row("longest task (aim: at most 100 ms at every size)", ["", "", ""]);
    void large;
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
