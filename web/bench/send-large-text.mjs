// Sending a large text, as the user sees it: from the Enter that sends it to the first frame in
// which the input is empty and the message's bubble shows it. A text of 4 KB (the anchor) beside
// one of 400 KB, in the same conversation of the same page; also the longest task of the send.
// Prints figures only.
//   node bench/send-large-text.mjs [distDir]    (without distDir: builds into dist-bench-send first)
import { DEMO, buildIfNeeded, launchChromium, startBackend, startPreview } from "./shared/bench-backend.mjs";

const BACKEND_PORT = Number(process.env.BENCH_BACKEND_PORT ?? 18881);
const PREVIEW_PORT = Number(process.env.BENCH_PREVIEW_PORT ?? 14281);
const RUNS = Number(process.env.BENCH_RUNS ?? 5);
const BACKEND = `http://127.0.0.1:${BACKEND_PORT}`;
const ORIGIN = `http://127.0.0.1:${PREVIEW_PORT}`;
const SIZES = [4 * 1024, 400 * 1024];

// A pasted text of prose, paragraphs and a little Markdown, about `bytes` long, led by a marker
// the bubble is recognised by. The stand-in answers it with one short JSON reply.
function pastedText(bytes, marker) {
  const paragraph =
    "The quarterly report lists every shipment by region, with **totals** per month and a note on delays; " +
    "see the table below and the `summary` field for the figures that changed since the last review.\n\n";
  const head = `::test:: json {"body": {"content": "noted"}}\n${marker}\n\n`;
  let text = head;
  while (text.length < bytes) text += paragraph;
  return text.slice(0, bytes);
}

// Installed before the page's scripts: the Enter's time, the first frame showing the sent text
// in its bubble with the input empty, and the long tasks in between.
function probes() {
  const probe = { enterAt: 0, shownAt: 0, marker: "", tasks: [] };
  window.__sendProbe = probe;
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) probe.tasks.push([entry.startTime, entry.duration]);
  }).observe({ type: "longtask" });
  const shown = () => {
    const input = document.getElementById("user-input");
    if (!input || input.value !== "") return false;
    const bubbles = document.querySelectorAll("#chat-scroll [data-message-id]");
    for (let i = bubbles.length - 1; i >= Math.max(0, bubbles.length - 4); i--) {
      if (bubbles[i].textContent.includes(probe.marker)) return true;
    }
    return false;
  };
  const watch = (t) => {
    if (shown()) probe.shownAt = t;
    else requestAnimationFrame(watch);
  };
  document.addEventListener(
    "keydown",
    (e) => {
      if (e.key !== "Enter" || e.target?.id !== "user-input" || !probe.marker || probe.enterAt) return;
      probe.enterAt = e.timeStamp;
      requestAnimationFrame(watch);
    },
    true,
  );
}

async function signIn(page) {
  await page.goto(`${ORIGIN}/auth`);
  await page.getByLabel("Email", { exact: true }).fill(DEMO.email);
  await page.getByLabel("Password", { exact: true }).fill(DEMO.password);
  await page.getByLabel("Password", { exact: true }).blur();
  await page.getByRole("button", { name: "Login" }).click();
  await page.waitForURL("**/chat");
}

let sent = 0;
async function sendOnce(page, bytes) {
  const marker = `PASTE-MARK-${++sent}-${bytes}`;
  const text = pastedText(bytes, marker);
  const input = page.locator("#user-input");
  // Pasted as the user pastes, with Ctrl+V (typing it in would take the editor far longer).
  await page.evaluate((t) => navigator.clipboard.writeText(t), text);
  await input.focus();
  const pasteStart = Date.now();
  await page.keyboard.press("Control+V");
  await page.waitForFunction((n) => document.getElementById("user-input").value.length === n, text.length, {
    timeout: 120_000,
    polling: 50,
  });
  // The paste's own work settles before the Enter.
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  const paste = Date.now() - pasteStart;
  await page.evaluate(
    (m) => Object.assign(window.__sendProbe, { enterAt: 0, shownAt: 0, tasks: [], marker: m }),
    marker,
  );
  await input.press("Enter");
  await page.waitForFunction(() => window.__sendProbe.shownAt > 0, null, { timeout: 120_000, polling: 200 });
  // The short answer ends before the next run.
  await page.getByText("Typing…").waitFor({ state: "detached", timeout: 60_000 });
  await page.locator("#chat-scroll [data-message-id]").last().filter({ hasText: "noted" }).waitFor({ timeout: 60_000 });
  const { enterAt, shownAt, tasks } = await page.evaluate(() => window.__sendProbe);
  // The long tasks that began between the Enter and the frame that showed the message.
  const longest = Math.max(0, ...tasks.filter(([start]) => start >= enterAt - 1 && start < shownAt).map(([, d]) => d));
  return { shown: shownAt - enterAt, longest, paste };
}

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? s[Math.floor(s.length / 2)] : NaN;
};
const ms = (x) => `${x.toFixed(1)} ms`;

async function main() {
  const dist = buildIfNeeded(process.argv[2], "dist-bench-send", BACKEND);
  const backend = await startBackend(BACKEND_PORT, ORIGIN);
  const server = await startPreview(dist, PREVIEW_PORT);
  const browser = await launchChromium();
  try {
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
    await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: ORIGIN });
    await context.route(/^(?!https?:\/\/127\.0\.0\.1[:/])[a-z-]+:\/\//, (r) => r.abort());
    const page = await context.newPage();
    await page.addInitScript(probes);
    await signIn(page);
    await page.locator("#user-input").waitFor();
    // One send of each size first, so code loaded on first use is not counted.
    for (const bytes of SIZES) await sendOnce(page, bytes);
    const results = Object.fromEntries(SIZES.map((b) => [b, { shown: [], longest: [], paste: [] }]));
    for (let i = 0; i < RUNS; i++) {
      for (const bytes of SIZES) {
        const r = await sendOnce(page, bytes);
        results[bytes].shown.push(r.shown);
        results[bytes].longest.push(r.longest);
        results[bytes].paste.push(r.paste);
      }
    }
    const [small, large] = SIZES.map((b) => results[b]);
    const row = (label, a, b) => console.log(`${label.padEnd(56)}${String(a).padStart(14)}${String(b).padStart(14)}`);
    console.log(`send large text benchmark (${RUNS} sends each, medians unless stated)`);
    row("", "4 KB", "400 KB");
    row("Enter to the empty input and the drawn bubble", ms(median(small.shown)), ms(median(large.shown)));
    row("  slowest of the runs", ms(Math.max(...small.shown)), ms(Math.max(...large.shown)));
    row("longest task between them (over 50 ms)", ms(median(small.longest)), ms(median(large.longest)));
    row("ratio 400 KB : 4 KB (aim: at most 3x)", "", `${(median(large.shown) / median(small.shown)).toFixed(2)}x`);
    row("beside it: Ctrl+V to the settled input (driver's clock)", ms(median(small.paste)), ms(median(large.paste)));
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
