// Cost of one applied update of a streamed reply, side by side: the session being answered holds
// 200 messages, alone in the store (the anchor) and beside 49 other sessions of 200 messages.
// Main-thread time from the network chunk that brought the update to the end of its task (the
// store change, any write of the document in that task and React's commit included), and the
// writes of the document over the whole reply. Prints figures only.
//   node bench/stream-update.mjs [distDir]    (without distDir: builds into dist-bench-stream first)
import { buildIfNeeded, launchChromium, startBackend, startPreview } from "./shared/bench-backend.mjs";
import { median, signIn } from "./shared/page.mjs";
import { chatStoreWriteProbe, streamChunkProbe } from "./shared/probes.mjs";

const BACKEND_PORT = Number(process.env.BENCH_BACKEND_PORT ?? 18871);
const PREVIEW_PORT = Number(process.env.BENCH_PREVIEW_PORT ?? 14271);
const RUNS = Number(process.env.BENCH_RUNS ?? 3);
const PIECES = 48;
const INTERVAL_MS = 75;
const BACKEND = `http://127.0.0.1:${BACKEND_PORT}`;
const ORIGIN = `http://127.0.0.1:${PREVIEW_PORT}`;

let seq = 0;
const id = (p) => `${p}${String(++seq).padStart(21 - p.length, "0")}`;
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
      content: `Message ${i + 1}: ${i % 2 ? "an answer of a sentence or two, with **some** words." : "a short question?"}`,
    })),
  };
}
const chatStore = (sessions) =>
  JSON.stringify({
    state: {
      sessions,
      activeSessionIndex: sessions.length - 1,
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

// Installed before the page's scripts: when the page's content changes (beside when each network
// chunk arrives and when its task ends, and when the session document is written).
function changeProbe() {
  const changes = [];
  window.__benchChanges = changes;
  new MutationObserver(() => changes.push(performance.now())).observe(document, {
    subtree: true,
    childList: true,
    characterData: true,
  });
}
const probes = [chatStoreWriteProbe, streamChunkProbe, changeProbe];

// One streamed reply into the active session of the given store; the cost of each applied update.
async function streamOnce(page, storeText, newestId) {
  await page.evaluate((text) => localStorage.setItem("chat-store", text), storeText);
  await page.reload();
  await page.locator(`[data-message-id='${newestId}']`).waitFor();
  await page
    .locator("#user-input")
    .fill(`::test:: slow {"pieces": ${PIECES}, "intervalMs": ${INTERVAL_MS}, "text": "streamed "}`);
  await page.evaluate(() => {
    window.__benchWrites.length = 0;
    window.__benchChunks.length = 0;
    window.__benchChanges.length = 0;
  });
  await page.locator("#user-input").press("Enter");
  // Waiting out the reply instead of polling the page for its end keeps the test driver's own
  // page work (which grows with the page) out of the measured tasks.
  await page.waitForTimeout(PIECES * INTERVAL_MS + 1500);
  await page.getByText("Typing…").waitFor({ state: "detached", timeout: 30_000 });
  const { writes, chunks, changes } = await page.evaluate(() => ({
    writes: window.__benchWrites,
    chunks: window.__benchChunks,
    changes: window.__benchChanges,
  }));
  // An applied update is a chunk whose task changed what the page shows; the last one, the
  // finish, is left out.
  const inChunk = (c, t) => t >= c.start && t <= c.end;
  const applied = chunks.filter((c) => changes.some((t) => inChunk(c, t))).slice(0, -1);
  const writeIn = (c) => writes.find(([w]) => inChunk(c, w));
  return {
    busy: applied.map((c) => c.end - c.start),
    write: applied.map((c) => writeIn(c)?.[1] ?? 0),
    writes: writes.length,
    writeTotal: writes.reduce((n, [, d]) => n + d, 0),
    docKb: Math.max(...writes.map(([, , n]) => n)) / 1024,
  };
}

const ms = (x) => `${x.toFixed(1)} ms`;

async function main() {
  const dist = buildIfNeeded(process.argv[2], "dist-bench-stream", BACKEND);
  const backend = await startBackend(BACKEND_PORT, ORIGIN);
  const server = await startPreview(dist, PREVIEW_PORT);
  const browser = await launchChromium();
  try {
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
    await context.route(/^(?!https?:\/\/127\.0\.0\.1[:/])[a-z-]+:\/\//, (r) => r.abort());
    const page = await context.newPage();
    for (const probe of probes) await page.addInitScript(probe);
    await signIn(page, ORIGIN);

    const answered = session("Answered", 200);
    const others = Array.from({ length: 49 }, (_, i) => session(`Other ${i + 1}`, 200));
    const variants = {
      one: chatStore([answered]),
      fifty: chatStore([...others, answered]),
    };
    const results = {
      one: { busy: [], write: [], writes: [], writeTotal: [], docKb: 0 },
      fifty: { busy: [], write: [], writes: [], writeTotal: [], docKb: 0 },
    };
    for (let i = 0; i < RUNS; i++) {
      for (const name of ["one", "fifty"]) {
        const r = await streamOnce(page, variants[name], answered.messages.at(-1).id);
        results[name].busy.push(...r.busy);
        results[name].write.push(...r.write);
        results[name].writes.push(r.writes);
        results[name].writeTotal.push(r.writeTotal);
        results[name].docKb = r.docKb;
      }
    }
    const row = (label, a, b) => console.log(`${label.padEnd(52)}${String(a).padStart(18)}${String(b).padStart(22)}`);
    console.log(`streamed update benchmark (${RUNS} replies each, medians unless stated)`);
    row("", "1 session x 200", "50 sessions x 200");
    row("applied updates measured", results.one.busy.length, results.fifty.busy.length);
    row("main-thread time per applied update", ms(median(results.one.busy)), ms(median(results.fifty.busy)));
    row(
      "main-thread time per applied update (max)",
      ms(Math.max(...results.one.busy)),
      ms(Math.max(...results.fifty.busy)),
    );
    row("  of which local-storage write (median)", ms(median(results.one.write)), ms(median(results.fifty.write)));
    row("session-document writes per reply (median)", median(results.one.writes), median(results.fifty.writes));
    row("time writing it per reply (median)", ms(median(results.one.writeTotal)), ms(median(results.fifty.writeTotal)));
    row("size of the stored document", `${results.one.docKb.toFixed(0)} KB`, `${results.fifty.docKb.toFixed(0)} KB`);
    row(
      "ratio 50 sessions : 1 session (aim: at most 2x)",
      "",
      `${(median(results.fifty.busy) / median(results.one.busy)).toFixed(2)}x`,
    );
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
