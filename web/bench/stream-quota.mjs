// A streamed reply with the stored conversations near the storage quota (about 5 MB), beside the
// same reply with one small conversation (the anchor): how much of the reply's duration the page's
// main thread spends writing the session document (its `setItem` calls), how long the Enter that
// sends and each key typed into the chat input while the reply streams wait for their frame, and
// the page's longest task meanwhile. Prints figures only.
//   node bench/stream-quota.mjs [distDir]    (without distDir: builds into dist-bench-quota first)
import { buildIfNeeded, launchChromium, startBackend, startPreview } from "./shared/bench-backend.mjs";
import { percentile, signIn } from "./shared/page.mjs";
import { chatStoreWriteProbe } from "./shared/probes.mjs";

const BACKEND_PORT = Number(process.env.BENCH_BACKEND_PORT ?? 18873);
const PREVIEW_PORT = Number(process.env.BENCH_PREVIEW_PORT ?? 14273);
const RUNS = Number(process.env.BENCH_RUNS ?? 2);
const BACKEND = `http://127.0.0.1:${BACKEND_PORT}`;
const ORIGIN = `http://127.0.0.1:${PREVIEW_PORT}`;
// Forty pieces a quarter of a second apart: a ten-second reply.
const REPLY = `::test:: slow {"pieces": 40, "intervalMs": 250, "text": "streamed "}`;

let seq = 0;
const id = (p) => `${p}${String(++seq).padStart(21 - p.length, "0")}`;
// What conversations hold: questions, answers with Markdown and code, now and then other scripts.
const ANSWER = [
  "Here is a way to do it. First, **split** the work into steps, then check each one:\n\n",
  "```ts\nfunction total(items: { price: number }[]): number {\n  return items.reduce((sum, item) => sum + item.price, 0);\n}\n```\n\n",
  "- keep the inputs small\n- measure before you change anything\n- write down what you found ✅\n\n",
  "Summary in two lines: it works for lists of any size, and 空の配列 gives 0. ",
].join("");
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
      time: "1/5/2025, 1:31:00 PM",
      role: i % 2 ? "assistant" : "user",
      content:
        i % 2
          ? `${ANSWER}(${i})`
          : `Question ${i + 1}: how would I add up the prices of a list of items, and what if it is empty?`,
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

// Installed before the page's scripts (beside the session document's writes): for every key
// pressed, the time from the key event to the next frame after it, and the long tasks.
function keyProbe() {
  const keys = [];
  window.__benchKeys = keys;
  const tasks = [];
  window.__benchTasks = tasks;
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) tasks.push([entry.startTime, entry.duration]);
  }).observe({ type: "longtask", buffered: false });
  window.addEventListener(
    "keydown",
    (e) => {
      const at = e.timeStamp;
      requestAnimationFrame(() => keys.push([at, performance.now() - at]));
    },
    true,
  );
}

async function replyOnce(page, storeText, newestId) {
  await page.evaluate((text) => {
    localStorage.removeItem("chat-store");
    localStorage.setItem("chat-store", text);
  }, storeText);
  await page.reload();
  await page.locator(`[data-message-id='${newestId}']`).waitFor();
  const input = page.locator("#user-input");
  await input.fill(REPLY);
  await page.evaluate(() => {
    window.__benchWrites.length = 0;
    window.__benchKeys.length = 0;
    window.__benchTasks.length = 0;
  });
  const sentAt = await page.evaluate(() => performance.now());
  await input.press("Enter");
  await page.getByText("Typing…").waitFor();
  // The user types the next question while the reply streams.
  const typing = page.getByText("Typing…");
  for (let i = 0; (await typing.count()) > 0 && i < 400; i++) {
    await input.press(String.fromCharCode(97 + (i % 26)));
    await page.waitForTimeout(120);
  }
  await typing.waitFor({ state: "detached", timeout: 60_000 });
  await page.waitForTimeout(500);
  const { writes, keys, tasks } = await page.evaluate(() => ({
    writes: window.__benchWrites,
    keys: window.__benchKeys,
    tasks: window.__benchTasks,
  }));
  if (process.env.BENCH_DEBUG)
    console.log(
      storeText.length,
      keys.filter(([, w]) => w > 100).map(([at, w]) => [Math.round(at - sentAt), Math.round(w)]),
      tasks.map(([at, d]) => [Math.round(at - sentAt), Math.round(d)]),
      writes.map(([at, d]) => [Math.round(at - sentAt), Math.round(d)]),
    );
  const last = writes.at(-1);
  const endAt = last ? last[0] + last[1] : sentAt;
  const pressed = keys.filter(([at]) => at > sentAt && at < endAt).map(([, wait]) => wait);
  // The first key is the Enter that sends; the others are typed while the reply streams.
  const [send = NaN, ...during] = pressed;
  return {
    duration: endAt - sentAt,
    writing: writes.reduce((n, [, d]) => n + d, 0),
    writes: writes.length,
    longestWrite: Math.max(0, ...writes.map(([, d]) => d)),
    keyWorst: Math.max(0, ...during),
    keyP95: percentile(during, 0.95),
    keys: during.length,
    send,
    longestTask: Math.max(0, ...tasks.map(([, d]) => d)),
    docChars: storeText.length,
  };
}

const ms = (x) => `${x.toFixed(0)} ms`;

async function main() {
  const dist = buildIfNeeded(process.argv[2], "dist-bench-quota", BACKEND);
  const backend = await startBackend(BACKEND_PORT, ORIGIN);
  const server = await startPreview(dist, PREVIEW_PORT);
  const browser = await launchChromium();
  try {
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
    await context.route(/^(?!https?:\/\/127\.0\.0\.1[:/])[a-z-]+:\/\//, (r) => r.abort());
    const page = await context.newPage();
    await page.addInitScript(chatStoreWriteProbe);
    await page.addInitScript(keyProbe);
    await signIn(page, ORIGIN);

    const small = session("Answered", 20);
    const near = [];
    // Conversations of twenty messages up to about 4.9 million characters: the quota is 5 Mi.
    while (chatStore([...near, small]).length < 4_900_000) near.push(session(`Conversation ${near.length + 1}`, 20));
    const variants = { small: chatStore([small]), near: chatStore([...near, small]) };
    const results = { small: [], near: [] };
    for (let i = 0; i < RUNS; i++) {
      for (const name of ["small", "near"])
        results[name].push(await replyOnce(page, variants[name], small.messages.at(-1).id));
    }
    const worst = (name, key) => Math.max(...results[name].map((r) => r[key]));
    const mid = (name, key) =>
      percentile(
        results[name].map((r) => r[key]),
        0.5,
      );
    const share = (name) => Math.max(...results[name].map((r) => r.writing / r.duration));
    const row = (label, a, b) => console.log(`${label.padEnd(62)}${String(a).padStart(16)}${String(b).padStart(22)}`);
    console.log(`streamed reply near the storage quota (${RUNS} ten-second replies each, a key every 120 ms)`);
    row("", "1 session x 20", `${near.length + 1} sessions x 20`);
    row("size of the stored document (characters)", variants.small.length, variants.near.length);
    row("session-document writes per reply (median)", mid("small", "writes"), mid("near", "writes"));
    row("longest single write", ms(worst("small", "longestWrite")), ms(worst("near", "longestWrite")));
    row(
      "share of the reply spent writing storage (worst; aim: 10 %)",
      `${(100 * share("small")).toFixed(1)} %`,
      `${(100 * share("near")).toFixed(1)} %`,
    );
    row("Enter (the send) to its frame (worst)", ms(worst("small", "send")), ms(worst("near", "send")));
    row("keys typed while the reply streams (median)", mid("small", "keys"), mid("near", "keys"));
    row("key to its frame, 95th percentile (worst run)", ms(worst("small", "keyP95")), ms(worst("near", "keyP95")));
    row("key to its frame, slowest (aim: 100 ms)", ms(worst("small", "keyWorst")), ms(worst("near", "keyWorst")));
    row(
      "longest task of the page from the send to the stored finish",
      ms(worst("small", "longestTask")),
      ms(worst("near", "longestTask")),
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
