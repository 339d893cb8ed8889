// What a deeply nested body costs everyone else, before and after bodies are refused by their
// nesting, in one run: while one such body is posted, /health is asked again and again, and the
// longest of those waits is what any other request (a chat, a sign-in) waits too. Bounded in count
// and time; loopback only. The "before" backend is the tree of BENCH_HOSTILE_BEFORE (a commit).
import { backendDir, beforeTree, startBackendProcess } from "./backend-process.mjs";

const BEFORE = process.env.BENCH_HOSTILE_BEFORE ?? "24e3a5a";
const ROUNDS = 3;
const LIMIT_MS = 60_000;

const nested = (depth) => "[".repeat(depth) + "]".repeat(depth);
const payloads = [
  { label: "a share of 4 million nested brackets (8 MB)", path: "/sharegpt", body: nested(4_000_000), key: false },
  {
    label: "a sign-in of 1 million nested brackets (2 MB)",
    path: "/auth/v1/token?grant_type=password",
    body: nested(1_000_000),
    key: true,
  },
];

async function round(backend, payload) {
  const signal = AbortSignal.timeout(LIMIT_MS);
  const t0 = performance.now();
  let answered = null;
  const post = fetch(`${backend.url}${payload.path}`, {
    method: "POST",
    headers: { "Content-Type": "application/json", ...(payload.key ? { apikey: backend.anonKey } : {}) },
    body: payload.body,
    signal,
  }).then(async (res) => {
    await res.arrayBuffer();
    answered = performance.now() - t0;
    return res.status;
  });
  let longestWait = 0;
  // At least a few asks, and on until the hostile post has its answer.
  for (let i = 0; i < 5 || answered === null; i++) {
    const asked = performance.now();
    await (await fetch(`${backend.url}/health`, { signal })).arrayBuffer();
    longestWait = Math.max(longestWait, performance.now() - asked);
    if (performance.now() - t0 > LIMIT_MS) break;
  }
  const status = await post;
  return { longestWait, answered: answered ?? Number.NaN, status };
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const variants = [];
const beforeDir = beforeTree(BEFORE);
if (beforeDir) variants.push({ name: "before", dir: beforeDir });
variants.push({ name: "after", dir: backendDir });
for (const v of variants) {
  v.backend = await startBackendProcess(v.dir);
  v.results = payloads.map(() => []);
}
try {
  // Turns taken in rounds, so a busy machine weighs on both alike.
  for (let r = 0; r < ROUNDS; r++)
    for (const v of variants) for (const [i, p] of payloads.entries()) v.results[i].push(await round(v.backend, p));
} finally {
  for (const v of variants) await v.backend.stop();
}

const by = (name) => variants.find((v) => v.name === name);
const f = (ms) => (ms === undefined ? "n/a" : `${ms.toFixed(0)} ms`);
console.log(
  `deeply nested bodies (median of ${ROUNDS}): the longest wait of /health asked beside one, and when it was answered`,
);
console.log("| | before | after |");
console.log("|---|---|---|");
for (const [i, p] of payloads.entries()) {
  const cell = (v, key) => (v ? f(median(v.results[i].map((x) => x[key]))) : "n/a");
  const status = (v) => (v ? ` (${v.results[i][0].status})` : "");
  console.log(
    `| ${p.label}: longest /health wait | ${cell(by("before"), "longestWait")} | ${cell(by("after"), "longestWait")} |`,
  );
  console.log(
    `| ${p.label}: answered after | ${cell(by("before"), "answered")}${status(by("before"))} | ${cell(by("after"), "answered")}${status(by("after"))} |`,
  );
}
