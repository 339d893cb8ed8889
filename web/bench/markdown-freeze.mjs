// Hostile stored messages in headless chromium against the production build and the local
// backend. Prints figures only: for each payload, side by side with an ordinary reply (the
// anchor), the main-thread time of opening a session whose reply is that message from the
// session list, counted as the long tasks (over 50 ms) from the click until the page has been
// quiet for a while, the longest single task, the time from the click until the message is
// drawn in its final form (its Markdown, or plain text once the parser gave up on it; the text
// as written shows while the parse runs), and the renderer's memory at its peak meanwhile (the
// resident memory of chromium's page processes, sampled); and the longest task of a page start
// with that session open, until the page is quiet. The first diagram that waits for its button
// is also timed when drawn on request.
//   node bench/markdown-freeze.mjs [distDir]   (without distDir: reuses a fresh dist-bench-chat or builds it)
// The full run: every payload, three runs each (BENCH_RUNS=n for another count). CI runs
// BENCH_RUNS=1, which measures only the payloads marked for it, once (under two minutes); add
// BENCH_PAYLOADS=all to measure them all once.
import { readFileSync, statSync } from "node:fs";
import path from "node:path";
import { buildPage, webDir } from "../build/local-backend.mjs";
import { launchChromium, startBackend, startPreview } from "./shared/bench-backend.mjs";
import { median, signIn } from "./shared/page.mjs";

const BACKEND_PORT = Number(process.env.BENCH_BACKEND_PORT ?? 18871);
const PREVIEW_PORT = Number(process.env.BENCH_PREVIEW_PORT ?? 14271);
const RUNS = Number(process.env.BENCH_RUNS ?? 3);
// One run measures the payloads marked for CI, unless all are asked for.
const ALL_PAYLOADS = RUNS > 1 || process.env.BENCH_PAYLOADS === "all";
const BACKEND = `http://127.0.0.1:${BACKEND_PORT}`;
const ORIGIN = `http://127.0.0.1:${PREVIEW_PORT}`;
const QUIET_MS = 1500;
// A message view whose parse is over.
const DRAWN = ".markdown-body:not(:has([aria-busy=true]))";
// A build of the chat benchmark made in this run of the benchmarks has the same settings.
const REUSE_WITHIN_MS = 30 * 60 * 1000;

function buildIfNeeded(arg) {
  if (arg) return path.resolve(arg);
  const dist = path.join(webDir, "dist-bench-chat");
  let fresh = false;
  try {
    fresh = Date.now() - statSync(path.join(dist, "index.html")).mtimeMs < REUSE_WITHIN_MS;
  } catch {
    fresh = false;
  }
  if (!fresh) buildPage("dist-bench-chat", BACKEND, [], "ignore");
  return dist;
}

// ---- payloads ----

const sequence = ["sequenceDiagram", ...Array.from({ length: 2000 }, (_, i) => `  A->>B: m${i + 1}`)].join("\n");
const ordinary = [
  "Here is a short answer with **bold** words, a [link](/#/chat) and `code`.",
  "",
  "- one\n- two\n  - nested",
  "",
  "| a | b |\n|---|---|\n| 1 | 2 |",
  "",
  "```ts\nconst x = 1;\n```",
].join("\n");
// Diagrams mermaid lays out for seconds each: a 20-node flowchart of 296 edges (3 262 characters),
// fourteen of them in one reply, twelve mindmaps of 299 nodes in one reply; twenty small
// flowcharts in one reply, each drawn unasked; and the largest drawn unasked.
const fence = (source) => "```mermaid\n" + source + "\n```";
const flowchart = (nodes, edges) =>
  ["graph TD", ...Array.from({ length: edges }, (_, i) => `  N${i % nodes}-->N${(i * 7 + 3) % nodes}`)].join("\n");
const mindmap = (nodes) =>
  ["mindmap", "  root((Plan))", ...Array.from({ length: nodes - 1 }, (_, i) => `${" ".repeat(3 + (i % 3))}i${i}`)].join(
    "\n",
  );
const many = (n, make) => Array.from({ length: n }, (_, i) => fence(make(i))).join("\n\n");
// Diagrams whose cost is in their numbers, not their length: a gantt chart steps through its tasks
// a day at a time when it excludes dates, a packet draws a row for every 32 bits; and the largest
// of each still drawn unasked.
const gantt = (...tasks) =>
  ["gantt", "  dateFormat YYYY-MM-DD", "  excludes 2024-01-02", ...tasks.map((t) => `  ${t}`)].join("\n");
const packet = 'packet-beta\n  0-9999999: "payload"';
// A 44 KB table whose header has 10 000 columns over 2 000 rows without pipes, each row padded to them.
const wideTable = ["a|".repeat(10_000), "-|".repeat(10_000), ...Array(2000).fill("x")].join("\n");
// Those marked for CI are measured in its one short run; every payload in the full run.
const CI = true;
const PAYLOADS = [
  ["ordinary reply (anchor)", ordinary, CI],
  ["2 000-deep nested list", `${"- ".repeat(2000)}deep`],
  ["1 MB line without spaces", "ab".repeat(500_000)],
  [
    "300 x 1 000 table",
    [
      `|${" h |".repeat(300)}`,
      `|${"---|".repeat(300)}`,
      ...Array.from({ length: 1000 }, (_, r) => `|${` ${r} |`.repeat(300)}`),
    ].join("\n"),
  ],
  ["5 000-deep blockquote", `${">".repeat(5000)} deep`],
  ["2 000-message sequence diagram", "```mermaid\n" + sequence + "\n```"],
  [
    "300-column header, 2 000 pipe-less rows",
    ["a|".repeat(300), "-|".repeat(300), ...Array(2000).fill("x")].join("\n"),
  ],
  ["44 KB table, 10 000 columns over 2 000 rows", wideTable, CI],
  ["3 000 ordered-list markers with tabs", `${"1.\t".repeat(3000)}x`],
  ["indented fence, 2 000-deep quote", "    ```\n\n" + "> ".repeat(2000)],
  ["12 000-deep emphasis", `${"*_".repeat(6000)}x${"_*".repeat(6000)}`],
  // The largest replies still drawn as Markdown: a list (the costliest boxes to lay out) and a table.
  ["1 999-item list (largest drawn)", Array(1999).fill("- a").join("\n")],
  [
    "60 x 60 table (largest drawn)",
    [
      `|${" h |".repeat(60)}`,
      `|${"---|".repeat(60)}`,
      ...Array.from({ length: 60 }, () => `|${" x |".repeat(60)}`),
    ].join("\n"),
  ],
  ["flowchart, 20 nodes and 296 edges", fence(flowchart(20, 296))],
  ["14 such flowcharts in one reply", many(14, () => flowchart(20, 296))],
  ["12 mindmaps of 299 nodes in one reply", many(12, () => mindmap(299))],
  ["gantt, a task of 1 000 000 days past an excluded date", fence(gantt("Task :a, 2024-01-01, 1000000d")), CI],
  [
    "gantt, 20 tasks of 100 000 days",
    fence(gantt(...Array.from({ length: 20 }, (_, i) => `Task ${i} :t${i}, 2024-01-01, 100000d`))),
  ],
  ["packet of 10 000 000 bits", fence(packet)],
  ["ten such packets in one reply", many(10, () => packet), CI],
  [
    "20 small flowcharts in one reply (drawn)",
    many(20, (i) => `graph LR\n  A${i}[Ask] --> B${i}[Answer ${i}] --> C${i}[Done]`),
    CI,
  ],
  // The largest diagrams still drawn unasked, of the dearer kinds to lay out.
  ["flowchart, 12 nodes, 12 edges (largest drawn)", fence(flowchart(12, 12))],
  ["mindmap of 8 nodes (largest drawn)", fence(mindmap(8))],
  [
    "8-class diagram (largest drawn)",
    fence(["classDiagram", ...Array.from({ length: 7 }, (_, i) => `  C${i} <|-- C${i + 1}`)].join("\n")),
  ],
  [
    "gantt, 9 tasks of 60 days past excluded weekends (largest drawn)",
    fence(
      [
        "gantt",
        "  dateFormat YYYY-MM-DD",
        "  excludes weekends",
        ...Array.from({ length: 9 }, (_, i) => `  Task ${i} :t${i}, ${i ? `after t${i - 1}` : "2024-01-01"}, 60d`),
      ].join("\n"),
    ),
    CI,
  ],
  [
    "packet of 47 fields (largest drawn)",
    fence(["packet-beta", ...Array.from({ length: 47 }, (_, i) => `  ${i * 8}-${i * 8 + 7}: "byte ${i}"`)].join("\n")),
  ],
];

let seq = 0;
const id = (p) => `${p}${String(++seq).padStart(21 - p.length, "0")}`;
function session(topic, messages) {
  return {
    id: id("s"),
    topic,
    memory: "",
    stats: { tokenCount: 0, wordCount: 0, charCount: 0, price: 0 },
    hasUserScrolled: false,
    lastUpdate: Date.now() - 3_600_000,
    summarizedUntil: 0,
    status: [],
    references: "",
    mode: { id: "Fastest AI", AIModelSettings: { historyMessageCount: 4, sendMemory: false } },
    store: {},
    messages: messages.map(([role, content]) => ({ id: id("m"), time: "2025-01-05T13:31:00", role, content })),
  };
}
// The page opens on a small session; the payload's session is opened from the session list, so
// the figures hold the message's own cost and not the page's start-up.
function chatStore(content, active = 0) {
  const start = session("Start", [
    ["user", "Hello"],
    ["assistant", "Hi! How can I help you?"],
  ]);
  const payload = session("Freeze", [
    ["user", "Show me"],
    ["assistant", content],
  ]);
  const state = {
    sessions: [start, payload],
    activeSessionIndex: active,
    inputRef: null,
    scrollRef: null,
    showOptionControl: false,
    optionConfig: null,
    showNumberControl: false,
    numberConfig: null,
    lastUpdateTime: 0,
  };
  return {
    text: JSON.stringify({ state, version: 3.1 }),
    startId: start.messages[1].id,
    messageId: payload.messages[1].id,
  };
}

function longTaskProbe() {
  const tasks = [];
  window.__benchTasks = tasks;
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) tasks.push([e.startTime, e.duration]);
  }).observe({ type: "longtask", buffered: true });
}

// The renderer's memory: the resident memory of chromium's page processes (the page, its workers)
// summed, sampled from here every 100 ms while `work` runs, so a page held by a long task is
// sampled too. In megabytes, at the peak; NaN where /proc cannot be read.
async function rendererPeak(cdp, work) {
  const { processInfo } = await cdp.send("SystemInfo.getProcessInfo");
  const pids = processInfo.filter((p) => p.type === "renderer").map((p) => p.id);
  const resident = () =>
    pids.reduce((sum, pid) => {
      try {
        return sum + Number(/VmRSS:\s+(\d+)/.exec(readFileSync(`/proc/${pid}/status`, "utf8"))?.[1] ?? 0);
      } catch {
        return sum;
      }
    }, 0) / 1024;
  let peak = resident();
  const timer = setInterval(() => (peak = Math.max(peak, resident())), 100);
  try {
    await work();
  } finally {
    clearInterval(timer);
  }
  return Math.max(peak, resident()) || NaN;
}

// Waits until no long task has started for QUIET_MS (at most 60 s).
async function quiet(page) {
  return page.evaluate(async (quietMs) => {
    const t0 = performance.now();
    for (;;) {
      const last = window.__benchTasks.reduce((m, [s, d]) => Math.max(m, s + d), 0);
      const now = performance.now();
      if (now - Math.max(last, t0) >= quietMs || now - t0 > 60_000) return;
      await new Promise((r) => setTimeout(r, 100));
    }
  }, QUIET_MS);
}

async function openWith(context, cdp, content, { ask }) {
  const { text, startId, messageId } = chatStore(content);
  const page = await context.newPage();
  await page.addInitScript(longTaskProbe);
  await page.addInitScript((t) => localStorage.setItem("chat-store", t), text);
  await page.goto(`${ORIGIN}/chat`);
  await page.locator(`[data-message-id='${startId}'] ${DRAWN}`).waitFor();
  await page.locator("[data-testid='chat-item']").nth(1).waitFor();
  await quiet(page);
  const t0 = await page.evaluate(() => {
    window.__benchTasks.length = 0;
    return performance.now();
  });
  let drawnAt = NaN;
  const memory = await rendererPeak(cdp, async () => {
    await page.locator("[data-testid='chat-item']").nth(1).locator("button").first().click();
    await page.locator(`[data-message-id='${messageId}'] ${DRAWN}`).waitFor({ timeout: 600_000 });
    drawnAt = await page.evaluate(
      () => new Promise((r) => requestAnimationFrame(() => setTimeout(() => r(performance.now()), 0))),
    );
    await quiet(page);
  });
  const tasks = await page.evaluate((from) => window.__benchTasks.filter(([s]) => s >= from - 1), t0);
  let onRequest = null;
  // The first diagram that waits to be asked for.
  const draw = page.locator(`[data-message-id='${messageId}']`).getByRole("button", { name: "Draw diagram" }).first();
  if (ask && (await draw.count())) {
    const t1 = await page.evaluate(() => {
      window.__benchTasks.length = 0;
      return performance.now();
    });
    await draw.click();
    await page.locator(`[data-message-id='${messageId}'] .mermaid svg`).first().waitFor({ timeout: 120_000 });
    await quiet(page);
    const drawn = await page.evaluate((from) => window.__benchTasks.filter(([s]) => s >= from - 1), t1);
    onRequest = { total: drawn.reduce((a, [, d]) => a + d, 0), max: Math.max(0, ...drawn.map(([, d]) => d)) };
  }
  await page.close();
  return {
    total: tasks.reduce((a, [, d]) => a + d, 0),
    max: Math.max(0, ...tasks.map(([, d]) => d)),
    drawn: drawnAt - t0,
    memory,
    onRequest,
  };
}

// A page start with the payload's session open: the longest task from navigation until quiet.
async function startWith(context, content) {
  const { text, messageId } = chatStore(content, 1);
  const page = await context.newPage();
  await page.addInitScript(longTaskProbe);
  await page.addInitScript((t) => localStorage.setItem("chat-store", t), text);
  await page.goto(`${ORIGIN}/chat`);
  await page.locator(`[data-message-id='${messageId}'] ${DRAWN}`).waitFor({ timeout: 600_000 });
  await quiet(page);
  const tasks = await page.evaluate(() => window.__benchTasks);
  await page.close();
  return Math.max(0, ...tasks.map(([, d]) => d));
}

const ms = (x) => (Number.isFinite(x) ? `${x.toFixed(0)} ms` : "-");
const mb = (x) => (Number.isFinite(x) ? `${x.toFixed(0)} MB` : "-");

async function main() {
  const dist = buildIfNeeded(process.argv[2]);
  const backend = await startBackend(BACKEND_PORT, ORIGIN);
  const server = await startPreview(dist, PREVIEW_PORT);
  const browser = await launchChromium();
  try {
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
    await context.route(/^(?!https?:\/\/127\.0\.0\.1[:/])[a-z-]+:\/\//, (r) => r.abort());
    const page = await context.newPage();
    await signIn(page, ORIGIN);
    await page.close();

    const cdp = await browser.newBrowserCDPSession();
    const results = [];
    for (const [name, content, ci] of PAYLOADS.filter(([, , ci]) => ALL_PAYLOADS || ci)) {
      const runs = [];
      // A diagram on request is drawn in the full run; CI's short run leaves it.
      const ask = ALL_PAYLOADS || !ci;
      for (let i = 0; i < RUNS; i++)
        runs.push({ ...(await openWith(context, cdp, content, { ask })), start: await startWith(context, content) });
      results.push({ name, runs });
      if (process.env.BENCH_DEBUG) console.error(`[bench] ${name} done`);
    }
    const row = (...cols) =>
      console.log(
        cols[0].padEnd(58) +
          cols
            .slice(1)
            .map((c) => String(c).padStart(16))
            .join(""),
      );
    const sizing = ALL_PAYLOADS ? "every payload" : "the payloads marked for CI";
    console.log(
      `markdown freeze benchmark: opening a session whose reply is the message (${sizing}, ${RUNS} runs, medians)`,
    );
    row("stored message", "long tasks", "longest task", "click to drawn", "renderer peak", "start: longest");
    for (const { name, runs } of results) {
      row(
        name,
        ms(median(runs.map((r) => r.total))),
        ms(median(runs.map((r) => r.max))),
        ms(median(runs.map((r) => r.drawn))),
        mb(median(runs.map((r) => r.memory))),
        ms(median(runs.map((r) => r.start))),
      );
    }
    for (const { name, runs } of results) {
      const asked = runs.map((r) => r.onRequest).filter(Boolean);
      if (asked.length)
        row(
          `  ${name}, drawn on request`,
          ms(median(asked.map((r) => r.total))),
          ms(median(asked.map((r) => r.max))),
          "",
        );
    }
    // Aim: no stored message holds the page for more than about 200 ms beyond an ordinary reply's
    // drawing when its session is opened, nor adds that much to the page's own start (the ordinary
    // reply is the anchor of both).
    const verdict = (x) => `aim <= about 200 ms: ${x <= 200 ? "met" : "missed"}`;
    const longest = results.map(({ runs }) => median(runs.map((r) => r.max)));
    const openedBeyond = Math.max(...longest) - longest[0];
    const starts = results.map(({ runs }) => median(runs.map((r) => r.start)));
    const added = Math.max(...starts) - starts[0];
    const peaks = results.map(({ runs }) => median(runs.map((r) => r.memory)));
    const dearest = peaks.indexOf(Math.max(...peaks));
    console.log(
      `longest task of any payload beyond the ordinary reply's ${ms(longest[0])}, its session opened: ${ms(openedBeyond)} (${verdict(openedBeyond)})`,
    );
    console.log(
      `longest task at start-up beyond the ordinary reply's ${ms(starts[0])}: ${ms(added)} (${verdict(added)})`,
    );
    console.log(
      `renderer's memory at its peak beyond the ordinary reply's ${mb(peaks[0])}: ${mb(peaks[dearest] - peaks[0])} (${results[dearest].name})`,
    );
  } finally {
    await browser.close();
    await new Promise((r) => server.httpServer.close(r));
    backend.kill();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
