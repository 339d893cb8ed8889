// Benchmark of the chat engine's request path, for sessions of 10, 1 000 and 10 000 messages:
// building one request (requestMessagesFor), one applied streaming update including the
// store's write to local storage, and the size of the "chat-store" document. Prints figures only.
// Run from web/: node bench/engine-request.mjs
import { mkdtempSync, rmSync } from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { build } from "vite";
import { webDir } from "../build/local-backend.mjs";

const SIZES = [10, 1000, 10000];

// An in-memory local storage that also times its writes.
function installStorage() {
  const data = new Map();
  const writes = { count: 0, ms: 0, lastSize: 0 };
  const localStorage = {
    getItem: (k) => (data.has(k) ? data.get(k) : null),
    setItem: (k, v) => {
      const t = performance.now();
      data.set(k, String(v));
      writes.ms += performance.now() - t;
      writes.count++;
      if (k === "chat-store") writes.lastText = v;
    },
    removeItem: (k) => data.delete(k),
    clear: () => data.clear(),
  };
  globalThis.window = globalThis;
  globalThis.localStorage = localStorage;
  // The stores listen for other copies' writes; node's global object takes no listeners.
  globalThis.addEventListener ??= () => {};
  globalThis.removeEventListener ??= () => {};
  return { data, writes };
}

async function bundle() {
  const outDir = mkdtempSync(path.join(webDir, "node_modules", ".tmp-engine-bench-"));
  await build({
    root: webDir,
    logLevel: "error",
    configFile: false,
    define: {
      "import.meta.env.VITE_CHAT_ENDPOINT": JSON.stringify("http://127.0.0.1:9/api/chat"),
      "import.meta.env.VITE_RUNTIME_ENV": JSON.stringify("production"),
    },
    ssr: { noExternal: true },
    build: {
      ssr: path.join(webDir, "bench", "engine-request-entry.js"),
      outDir,
      emptyOutDir: true,
      minify: false,
      rollupOptions: { output: { entryFileNames: "entry.mjs" } },
    },
  });
  return { file: path.join(outDir, "entry.mjs"), cleanup: () => rmSync(outDir, { recursive: true, force: true }) };
}

function timeIt(fn, minMs = 300) {
  for (let i = 0; i < 50; i++) fn();
  let n = 0;
  const start = performance.now();
  while (performance.now() - start < minMs) {
    fn();
    n++;
  }
  return (performance.now() - start) / n;
}

const sample = (i) =>
  i % 2 === 0
    ? `Question ${i}: how do I keep a long conversation fast when the window only needs the last few turns?`
    : `Answer ${i}: ` +
      "Keep the request window bounded by count and budget, and walk back from the newest message. ".repeat(3);

function fmt(ms) {
  return ms < 1 ? `${(ms * 1000).toFixed(1)} µs` : `${ms.toFixed(2)} ms`;
}

async function main() {
  const { writes } = installStorage();
  const { file, cleanup } = await bundle();
  try {
    const engine = await import(pathToFileURL(file).href);
    const { useSessionStore, createEmptySession, defaultMode, newMessage } = engine;
    console.log("engine request benchmark (node", process.version + ")");
    console.log("");
    const rows = [];
    for (const size of SIZES) {
      const session = createEmptySession({ ...defaultMode, AIModelSettings: { ...defaultMode.AIModelSettings } });
      session.messages = Array.from({ length: size }, (_, i) =>
        newMessage({ role: i % 2 === 0 ? "user" : "assistant", content: sample(i) }),
      );
      useSessionStore.setState({ sessions: [session], activeSessionIndex: 0 });

      // No reply runs while the request is built, as when the user sends.
      const request = timeIt(() => engine.requestMessagesFor(useSessionStore.getState().sessions[0], {}));
      const candidates = timeIt(() => engine.summaryRange(useSessionStore.getState().sessions[0], {}));

      // One applied streaming update: the reply's own onUpdate, with the 500 ms gate always open.
      let options;
      engine.serviceClient.llm.send = (o) => {
        options = o;
        return new Promise(() => {});
      };
      void engine.requestBotReply(useSessionStore.getState().sessions[0]);
      const realNow = Date.now;
      let fakeNow = realNow();
      Date.now = () => (fakeNow += 600);
      // A reply of about 600 characters so far; two texts so that every update changes something.
      const texts = ["a", "b"].map((c) => `${c} `.padEnd(600, "streamed reply text "));
      const before = { count: writes.count, ms: writes.ms };
      let updates = 0;
      const update = timeIt(() => {
        updates++;
        options.onUpdate(texts[updates % 2], "piece");
        // A streamed update's write waits for its turn; the figure takes it with the update.
        engine.flushPendingWrites();
      });
      Date.now = realNow;
      const writeMs = (writes.ms - before.ms) / (writes.count - before.count);
      const state = useSessionStore.getState();
      const serialise = timeIt(
        () => JSON.stringify({ state: { ...state, streamingControllers: undefined }, version: 3.1 }),
        200,
      );
      options.onFinish(texts[0]);
      rows.push({
        size,
        request,
        candidates,
        update,
        serialise,
        writeMs,
        doc: Buffer.byteLength(writes.lastText),
        updates,
      });
    }
    console.log(
      "messages |    requestMessagesFor | summary candidates | applied update (incl. write) | of which JSON text | storage setItem | chat-store size | per 1 000 messages",
    );
    for (const r of rows) {
      console.log(
        [
          String(r.size).padStart(8),
          fmt(r.request).padStart(21),
          fmt(r.candidates).padStart(18),
          fmt(r.update).padStart(28),
          fmt(r.serialise).padStart(18),
          fmt(r.writeMs).padStart(15),
          `${(r.doc / 1024).toFixed(1)} KiB`.padStart(15),
          `${(((r.doc / r.size) * 1000) / 1024).toFixed(1)} KiB`.padStart(18),
        ].join(" | "),
      );
    }
    const ratio = rows[2].request / rows[0].request;
    console.log("");
    console.log(`request window cost at 10 000 vs 10 messages: ${ratio.toFixed(2)}x (goal: within 1.5x)`);
    console.log(
      `applied updates per reply are bounded by the 500 ms rhythm: at most 2 store writes per second per reply`,
    );
  } finally {
    cleanup();
  }
}

await main();
