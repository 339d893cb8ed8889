// Chat page benchmark in headless chromium against the production build and the local backend.
// Prints figures only, side by side for a session of 20 messages and one of 2 000:
//   1. opening the session: a click on its row in the session list until its bubbles are drawn
//      (warm switch), and a page load with it active until its bubbles are drawn (cold), drawn
//      meaning with their Markdown (the text as written shows while it is parsed);
//   2. while a reply streams into it: main-thread time per applied update (from the network chunk
//      to the end of the task, React's commit included) and bubbles re-rendered per update.
//   node bench/chat-open.mjs [distDir]    (without distDir: builds into dist-bench-chat first, with
//   VITE_BROWSER_TEST_HOOKS=1, which a given distDir needs too: the bubble render probe is only there)
import { buildIfNeeded, launchChromium, startBackend, startPreview } from "./shared/bench-backend.mjs";
import { median, signIn } from "./shared/page.mjs";
import { chatStoreWriteProbe, streamChunkProbe } from "./shared/probes.mjs";

const BACKEND_PORT = Number(process.env.BENCH_BACKEND_PORT ?? 18871);
const PREVIEW_PORT = Number(process.env.BENCH_PREVIEW_PORT ?? 14271);
const RUNS = Number(process.env.BENCH_RUNS ?? 7);
const BACKEND = `http://127.0.0.1:${BACKEND_PORT}`;
const ORIGIN = `http://127.0.0.1:${PREVIEW_PORT}`;

// ---- seeded sessions ----

let seq = 0;
const id = (p) => `${p}${String(++seq).padStart(21 - p.length, "0")}`;
const paragraph = "Some **bold** words, a [link](/#/chat), `code` and a list:\n\n- one\n- two\n";
function session(topic, n) {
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
    messages: Array.from({ length: n }, (_, i) => ({
      id: id("m"),
      time: "2025-01-05T13:31:00",
      role: i % 2 ? "assistant" : "user",
      content: `Message ${i + 1}. ${i % 2 ? paragraph : "A question of a few words?"}`,
    })),
  };
}
const chatStore = (sessions, active) =>
  JSON.stringify({
    state: {
      sessions,
      activeSessionIndex: active,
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

// ---- in-page probes (installed before the page's scripts) ----

function renderProbe() {
  // Bubble renders, with their times (the page pushes a bubble's id after each committed render).
  const renders = [];
  window.__benchRenders = renders;
  window.__chatBubbleRenders = { push: (id) => renders.push([id, performance.now()]) };
}
const probes = [chatStoreWriteProbe, streamChunkProbe, renderProbe];

const progress = (text) => process.env.BENCH_DEBUG && console.error(`[bench] ${text}`);
const ms = (x) => `${x.toFixed(1)} ms`;

// Clicks a row of the session list and waits until the session's last drawn bubble is on the page
// and the frame after it has been produced.
async function timeSwitch(page, rowIndex, firstId) {
  return page.evaluate(
    async ({ rowIndex, firstId }) => {
      const row = document.querySelectorAll("[data-testid='chat-item']")[rowIndex].querySelector("button");
      const t0 = performance.now();
      row.click();
      const drawn = () =>
        document.querySelector(`[data-message-id='${firstId}']`) &&
        !document.querySelector("#chat-scroll [aria-busy=true]");
      while (!drawn()) {
        if (performance.now() - t0 > 20_000) throw new Error(`session of ${firstId} did not open`);
        await new Promise((r) => setTimeout(r, 0));
      }
      await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
      return performance.now() - t0;
    },
    { rowIndex, firstId },
  );
}

async function timeColdLoad(context, storeText, firstId) {
  const page = await context.newPage();
  await page.addInitScript((text) => localStorage.setItem("chat-store", text), storeText);
  await page.goto(`${ORIGIN}/chat`);
  await page.locator(`[data-message-id='${firstId}']`).waitFor();
  await page.locator("#chat-scroll [aria-busy=true]").first().waitFor({ state: "detached" });
  const t = await page.evaluate(
    () => new Promise((r) => requestAnimationFrame(() => setTimeout(() => r(performance.now()), 0))),
  );
  await page.close();
  return t;
}

async function streamInto(page, rowIndex, firstId) {
  await timeSwitch(page, rowIndex, firstId);
  await page.evaluate(() => {
    window.__benchRenders.length = 0;
    window.__benchWrites.length = 0;
    window.__benchChunks.length = 0;
  });
  const input = page.locator("#user-input");
  await input.fill(`::test:: slow {"pieces": 40, "intervalMs": 75, "text": "streamed "}`);
  await input.press("Enter");
  await page.getByText("Typing…").waitFor();
  await page.getByText("Typing…").waitFor({ state: "detached", timeout: 30_000 });
  await page.waitForTimeout(300);
  const { renders, writes, chunks } = await page.evaluate(() => ({
    renders: window.__benchRenders,
    writes: window.__benchWrites,
    chunks: window.__benchChunks,
  }));
  // Applied updates: chunks whose handling wrote the session document.
  const writeIn = (c) => writes.find(([w]) => w >= c.start && w <= c.end);
  const applied = chunks.filter((c) => writeIn(c));
  const skipped = chunks.filter((c) => c.end > 0 && !applied.includes(c));
  const rendersPer = applied.map((c) => renders.filter(([, t]) => t >= c.start && t <= c.end).length);
  const otherIds = new Set(
    applied.flatMap((c) => renders.filter(([, t]) => t >= c.start && t <= c.end).map(([i]) => i)),
  );
  return {
    updates: applied.length,
    busy: applied.map((c) => c.end - c.start),
    writeMs: applied.map((c) => writeIn(c)[1]),
    docKb: Math.max(...writes.map(([, , n]) => n)) / 1024,
    skippedBusy: skipped.map((c) => c.end - c.start),
    rendersPer,
    distinctBubbles: otherIds.size,
  };
}

async function main() {
  const dist = buildIfNeeded(process.argv[2], "dist-bench-chat", BACKEND, { settings: ["VITE_BROWSER_TEST_HOOKS=1"] });
  const backend = await startBackend(BACKEND_PORT, ORIGIN);
  const server = await startPreview(dist, PREVIEW_PORT);
  const browser = await launchChromium();
  try {
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
    await context.route(/^(?!https?:\/\/127\.0\.0\.1[:/])[a-z-]+:\/\//, (r) => r.abort());
    let page = await context.newPage();
    for (const probe of probes) await page.addInitScript(probe);
    await signIn(page, ORIGIN);

    const small = session("Twenty", 20);
    const big = session("Two thousand", 2000);
    const other = session("Other", 2);
    const sessions = [other, small, big];
    await page.evaluate((text) => localStorage.setItem("chat-store", text), chatStore(sessions, 0));
    await page.reload();
    await page.locator(`[data-message-id='${other.messages[0].id}']`).waitFor();

    progress("seeded");
    const rows = { small: 1, big: 2 };
    const switchTimes = { small: [], big: [] };
    for (let i = 0; i < RUNS; i++) {
      for (const name of ["small", "big"]) {
        await timeSwitch(page, 0, other.messages[0].id);
        const s = name === "small" ? small : big;
        switchTimes[name].push(await timeSwitch(page, rows[name], s.messages[0].id));
      }
    }

    progress("switches done");
    const coldTimes = { small: [], big: [] };
    for (let i = 0; i < Math.min(RUNS, 5); i++) {
      coldTimes.small.push(await timeColdLoad(context, chatStore([small], 0), small.messages[0].id));
      coldTimes.big.push(await timeColdLoad(context, chatStore([big], 0), big.messages[0].id));
    }

    // Each streaming run has a store of its own, so its writes carry only its own history.
    // On a page of its own: a live page writes what it holds when it is left, over a document
    // put in under it.
    const storeWith = async (s) => {
      await page.close();
      page = await context.newPage();
      for (const probe of probes) await page.addInitScript(probe);
      await page.addInitScript((text) => localStorage.setItem("chat-store", text), chatStore([other, s], 0));
      await page.goto(`${ORIGIN}/chat`);
      await page.locator(`[data-message-id='${other.messages[0].id}']`).waitFor();
    };
    progress("cold loads done");
    await storeWith(small);
    const streamSmall = await streamInto(page, 1, small.messages[0].id);
    await storeWith(big);
    let cdp;
    if (process.env.BENCH_PROFILE) {
      cdp = await context.newCDPSession(page);
      await cdp.send("Profiler.enable");
      await cdp.send("Profiler.setSamplingInterval", { interval: 200 });
      await cdp.send("Profiler.start");
    }
    const streamBig = await streamInto(page, 1, big.messages[0].id);
    if (cdp) {
      const { profile } = await cdp.send("Profiler.stop");
      const { writeFileSync } = await import("node:fs");
      writeFileSync(process.env.BENCH_PROFILE, JSON.stringify(profile));
    }

    const row = (label, a, b) => console.log(`${label.padEnd(58)}${String(a).padStart(14)}${String(b).padStart(14)}`);
    console.log(`chat page benchmark (${RUNS} runs, medians unless stated)`);
    row("", "20 messages", "2000 messages");
    const sw = { small: median(switchTimes.small), big: median(switchTimes.big) };
    row("open by a click in the session list", ms(sw.small), ms(sw.big));
    row("  ratio 2000 : 20", "", `${(sw.big / sw.small).toFixed(2)}x`);
    const cold = { small: median(coldTimes.small), big: median(coldTimes.big) };
    row("page load with the session active, to its bubbles drawn", ms(cold.small), ms(cold.big));
    row("  ratio 2000 : 20", "", `${(cold.big / cold.small).toFixed(2)}x`);
    row("streaming: applied updates seen", streamSmall.updates, streamBig.updates);
    row("  main-thread time per applied update (median)", ms(median(streamSmall.busy)), ms(median(streamBig.busy)));
    row(
      "  main-thread time per applied update (max)",
      ms(Math.max(...streamSmall.busy)),
      ms(Math.max(...streamBig.busy)),
    );
    row(
      "    of which local-storage write of the document (median)",
      ms(median(streamSmall.writeMs)),
      ms(median(streamBig.writeMs)),
    );
    row("    size of the stored document", `${streamSmall.docKb.toFixed(0)} KB`, `${streamBig.docKb.toFixed(0)} KB`);
    row(
      "  main-thread time per skipped chunk (median)",
      ms(median(streamSmall.skippedBusy)),
      ms(median(streamBig.skippedBusy)),
    );
    row(
      "  bubbles re-rendered per applied update (median)",
      median(streamSmall.rendersPer),
      median(streamBig.rendersPer),
    );
    row(
      "  bubbles re-rendered per applied update (max)",
      Math.max(...streamSmall.rendersPer),
      Math.max(...streamBig.rendersPer),
    );
    row("  distinct bubbles re-rendered by all updates", streamSmall.distinctBubbles, streamBig.distinctBubbles);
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
