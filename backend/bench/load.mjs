// Load on the local backend, before and after its move to Fastify, in one run: 200 parallel
// streaming chats (time until all have ended, lines per second) and 100 parallel wrong sign-ins
// while 20 chats stream (the longest pause between two pieces of those chats). Bounded in count
// and time; loopback only. The "before" backend is the tree of BENCH_BACKEND_BEFORE (a commit).
import { randomBytes } from "node:crypto";
import { backendDir, beforeTree, startBackendProcess as start } from "./backend-process.mjs";

const BEFORE = process.env.BENCH_BACKEND_BEFORE ?? "170ccd6";
const STREAMS = 200;
const LOGINS = 100;
const ROUNDS = 5;
const LIMIT_MS = 60_000;

async function token(backend) {
  const email = `bench-${randomBytes(4).toString("hex")}@bench.local`;
  const json = { "Content-Type": "application/json" };
  await fetch(`${backend.url}/__test/auth/users`, {
    method: "POST",
    headers: json,
    body: JSON.stringify({ email, password: "bench-password" }),
  });
  const res = await fetch(`${backend.url}/auth/v1/token?grant_type=password`, {
    method: "POST",
    headers: { ...json, apikey: backend.anonKey },
    body: JSON.stringify({ email, password: "bench-password" }),
  });
  return (await res.json()).access_token;
}

/** One streamed chat read to its end; the number of lines and the longest pause between pieces. */
async function stream(backend, bearer, signal) {
  const res = await fetch(`${backend.url}/api/chat`, {
    method: "POST",
    headers: { "Content-Type": "application/json", Authorization: `Bearer ${bearer}` },
    body: JSON.stringify({ messages: [{ role: "user", content: "How fast is the local backend?" }] }),
    signal,
  });
  let lines = 0;
  let last = performance.now();
  let longest = 0;
  for await (const chunk of res.body) {
    const now = performance.now();
    longest = Math.max(longest, now - last);
    last = now;
    lines += Buffer.from(chunk).toString().split("\n").length - 1;
  }
  return { lines, longest };
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function streamingRound(backend) {
  const signal = AbortSignal.timeout(LIMIT_MS);
  const t0 = performance.now();
  const results = await Promise.all(Array.from({ length: STREAMS }, () => stream(backend, backend.bearer, signal)));
  const ms = performance.now() - t0;
  return { ms, linesPerSecond: (results.reduce((n, x) => n + x.lines, 0) / ms) * 1000 };
}

async function loginRound(backend) {
  const signal = AbortSignal.timeout(LIMIT_MS);
  const t0 = performance.now();
  const [chats, logins] = await Promise.all([
    Promise.all(Array.from({ length: 20 }, () => stream(backend, backend.bearer, signal))),
    Promise.all(
      Array.from({ length: LOGINS }, (_, i) =>
        fetch(`${backend.url}/auth/v1/token?grant_type=password`, {
          method: "POST",
          headers: { "Content-Type": "application/json", apikey: backend.anonKey },
          body: JSON.stringify({ email: `nobody-${i}@bench.local`, password: "wrong" }),
          signal,
        }).then(() => performance.now() - t0),
      ),
    ),
  ]);
  return { loginsMs: Math.max(...logins), stallMs: Math.max(...chats.map((c) => c.longest)) };
}

// Both backends run side by side and take turns, so a busy machine weighs on both alike.
const variants = [];
const beforeDir = beforeTree(BEFORE);
if (beforeDir) variants.push({ name: "before", dir: beforeDir });
variants.push({ name: "after", dir: backendDir });
for (const v of variants) {
  v.backend = await start(v.dir);
  v.backend.bearer = await token(v.backend);
  v.rounds = [];
}
try {
  for (let r = 0; r < ROUNDS; r++) for (const v of variants) v.rounds.push(await streamingRound(v.backend));
  for (const v of variants) v.logins = await loginRound(v.backend);
} finally {
  for (const v of variants) await v.backend.stop();
}
const results = {};
for (const v of variants) {
  results[v.name] = {
    streamingMs: median(v.rounds.map((x) => x.ms)),
    linesPerSecond: median(v.rounds.map((x) => x.linesPerSecond)),
    ...v.logins,
  };
}
const f = (v, unit) => (v === undefined ? "n/a" : `${v.toFixed(0)} ${unit}`);
console.log(
  `backend load (${STREAMS} parallel streamed chats, median of ${ROUNDS}; ${LOGINS} parallel wrong sign-ins beside 20 chats)`,
);
console.log("| | before | after | after/before |");
console.log("|---|---|---|---|");
for (const [label, key, unit] of [
  ["all chats ended", "streamingMs", "ms"],
  ["stream lines per second", "linesPerSecond", "lines/s"],
  ["all wrong sign-ins answered", "loginsMs", "ms"],
  ["longest pause in a chat during them", "stallMs", "ms"],
]) {
  const b = results.before?.[key];
  const a = results.after[key];
  console.log(`| ${label} | ${f(b, unit)} | ${f(a, unit)} | ${b ? (a / b).toFixed(2) : "n/a"} |`);
}
