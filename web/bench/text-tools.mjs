// Benchmark of the 24 text tools and the event parser on inputs of 10 KB, 100 KB and 1 MB:
// the time of one answer at each size and the 1 MB / 10 KB ratio (goal: at most 120x, that is
// no worse than linear with headroom), and the 1 MB / 100 KB ratio. Beside them, the anchor: one
// regex pass and a case change, built-ins that are linear; on V8 a text past about 64 KB lives
// outside the young heap and costs far more per character, so the anchor's own 1 MB / 10 KB ratio
// says what linear costs here, and 1 MB / 100 KB near 10x says linear.
// Then the hostile runs: every tool and the parser on long runs of one unit ("@", "to", digits,
// spaces, quotes, brackets and others that a pattern could retry from each character), at 10 KB and
// 100 KB; linear answers take about 10x as long for ten times the text, a quadratic one 100x. The
// two inputs review named are timed at their own size beside them.
// Prints figures only. Run from web/: node bench/text-tools.mjs
import { mkdtempSync, rmSync } from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { JSDOM } from "jsdom";
import { build } from "vite";
import { webDir } from "../build/local-backend.mjs";

const SIZES = [10_000, 100_000, 1_000_000];
const RATIO_GOAL = 120;

async function bundle() {
  const outDir = mkdtempSync(path.join(webDir, "node_modules", ".tmp-text-tools-bench-"));
  await build({
    root: webDir,
    logLevel: "error",
    configFile: false,
    ssr: { noExternal: true },
    build: {
      ssr: path.join(webDir, "bench", "text-tools-entry.js"),
      outDir,
      emptyOutDir: true,
      minify: false,
      rollupOptions: { output: { entryFileNames: "entry.mjs", inlineDynamicImports: true } },
    },
  });
  return { file: path.join(outDir, "entry.mjs"), cleanup: () => rmSync(outDir, { recursive: true, force: true }) };
}

/** Repeats the unit (each copy made by make(i)) until the text has about `size` characters. */
function fill(size, make, join = "") {
  const parts = [];
  let length = 0;
  for (let i = 0; length < size; i++) {
    const part = make(i);
    parts.push(part);
    length += part.length + join.length;
  }
  return parts.join(join);
}

// A pasted text of mixed kinds: sentences, CJK, full-width forms, marks, bullets, hyphenated line ends.
const prose = (size) =>
  fill(size, (i) =>
    i % 4 === 0
      ? `- Point ${i}: the quick brown fox [${i % 99}] jumps over the lazy dog; see (a) the note.\n`
      : i % 4 === 1
        ? `第${i}段：中文 文字，全角ＡＢＣ１２３！ “引号” 还有。\n`
        : i % 4 === 2
          ? `@user${i} Reply ${i} replies: a hyphen-\nated word and C:\\Users\\bob\\AppData\\Local\\x ${i}.\n`
          : `### Heading ${i}\n+ added line ${i}\n  - nested ${i}\n`,
  );

const json = (size) =>
  `// settings\n[${fill(size, (i) => `{"z${i}":${i},"b":"https://x.example/${i}","a":{"d":[${i},2],"c":null}}`, ",")}]`;
const xml = (size) =>
  `<feed>${fill(size, (i) => `<entry><title>t${i}</title><summary>s ${i}</summary></entry>`)}<content type="html">&lt;p&gt;x&lt;/p&gt;</content></feed>`;
const code = (size) => fill(size, (i) => `call("hello world ${i % 50}", "x", "$skip", "Item-${i}");\n`);
const address = (size) => "https://github.com/owner/repo/" + fill(size, (i) => `seg${i}/`);
const selector = (size) => "ul > li:nth-child(2) " + fill(size, (i) => `.c${i} `);
const filter = (size) => "##." + fill(size, (i) => `part${i}.`) + "ad-banner__top";
const event = (size) => "Team sync on Friday 3pm-4pm. " + fill(size, (i) => `Agenda item ${i} with notes. `);

const INPUTS = {
  "🎼 Get list with CSS selector": selector,
  "CSS selector -> combined-text": selector,
  "Create constants": code,
  "🚰 Extract filter for uBlock Origin": filter,
  "Order JSON": json,
  "Wechat redirect": address,
  "📰 URL ➡️ web feed": address,
  "Extract 1st HTML content in XML": xml,
};

// Units repeated to a hostile size; each is a run that some pattern might rescan from every position.
const HOSTILE_UNITS = [
  "@",
  "to",
  "til ",
  "at",
  "1",
  "1-",
  "1:",
  "a",
  " ",
  "\n",
  "  \n",
  "-",
  "- ",
  "#",
  ".",
  "。",
  '"',
  "'",
  "\\",
  "/",
  ":",
  "[",
  "[1",
  "{",
  "(a) ",
  "中 ",
  "ＡＢ",
  "@x ",
  ":nth-child(",
  "$",
  "::",
  "1 a",
  '"a",',
  "//",
  "/*",
  "0x",
  "e",
];
const HOSTILE_SIZES = [10_000, 100_000];

// The median of the runs after a first one, so a busy machine's pauses weigh little.
async function timeIt(run, text, minMs) {
  const times = [];
  const start = performance.now();
  for (let i = 0; i < 2 || performance.now() - start < minMs; i++) {
    const t = performance.now();
    await run(text);
    if (i > 0) times.push(performance.now() - t);
  }
  times.sort((a, b) => a - b);
  return times[Math.floor(times.length / 2)];
}

const fmt = (ms) => (ms < 1 ? `${(ms * 1000).toFixed(0)} µs` : `${ms.toFixed(2)} ms`);

async function main() {
  const dom = new JSDOM("");
  globalThis.DOMParser = dom.window.DOMParser;
  const { file, cleanup } = await bundle();
  try {
    const { textTools, parseEvent } = await import(pathToFileURL(file).href);
    const subjects = [
      ...textTools.map((t) => ({ name: t.label, run: t.func, input: INPUTS[t.label] ?? prose })),
      { name: "parseEvent", run: (text) => parseEvent(text, new Date(2025, 2, 5, 10, 30)), input: event },
      {
        name: "anchor: regex pass + lower case",
        run: (text) => text.replace(/\s{2,}/g, "\n").toLowerCase(),
        input: prose,
      },
      // Building any new text of a megabyte: what an answer of that size costs before any work.
      { name: "anchor: copy into a new text", run: (text) => [text, "."].join("").length, input: prose },
    ];
    console.log("text tools benchmark (node", process.version + "): one answer per input size");
    console.log("");
    console.log(
      `${"tool".padEnd(36)} | ${"10 KB".padStart(9)} | ${"100 KB".padStart(9)} | ${"1 MB".padStart(9)} | 1 MB / 10 KB | 1 MB / 100 KB`,
    );
    const over = [];
    const results = [];
    for (const s of subjects) {
      const times = [];
      for (const size of SIZES) {
        const text = s.input(size);
        times.push(await timeIt(s.run, text, 50));
      }
      const ratio = times[2] / times[0];
      const upper = times[2] / times[1];
      results.push({ name: s.name, upper });
      if (ratio > RATIO_GOAL && !s.name.startsWith("anchor")) over.push(`${s.name} (${ratio.toFixed(0)}x)`);
      console.log(
        `${s.name.padEnd(36)} | ${times.map((t) => fmt(t).padStart(9)).join(" | ")} | ${`${ratio.toFixed(0)}x`.padStart(12)} | ${`${upper.toFixed(1)}x`.padStart(13)}`,
      );
    }
    console.log("");
    console.log(
      over.length
        ? `above ${RATIO_GOAL}x from 10 KB to 1 MB: ${over.join(", ")}`
        : `every tool and parseEvent within ${RATIO_GOAL}x from 10 KB to 1 MB`,
    );
    const superlinear = results
      .filter((r) => r.upper > 25 && !r.name.startsWith("anchor"))
      .map((r) => `${r.name} (${r.upper.toFixed(0)}x)`);
    console.log(
      superlinear.length
        ? `above 25x from 100 KB to 1 MB (worse than linear): ${superlinear.join(", ")}`
        : "every tool and parseEvent within 25x from 100 KB to 1 MB",
    );
    console.log("");
    await hostile(
      subjects.filter((s) => !s.name.startsWith("anchor")),
      textTools,
      parseEvent,
    );
  } finally {
    cleanup();
  }
}

async function hostile(subjects, textTools, parseEvent) {
  console.log("hostile inputs: the unit whose run is slowest to answer at 100 KB, per tool");
  console.log(
    `${"tool".padEnd(36)} | ${"unit".padEnd(13)} | ${"10 KB".padStart(9)} | ${"100 KB".padStart(9)} | 100 KB / 10 KB`,
  );
  const over = [];
  for (const s of subjects) {
    let worst = null;
    for (const unit of HOSTILE_UNITS) {
      const times = [];
      for (const size of HOSTILE_SIZES) times.push(await timeIt(s.run, unit.repeat(Math.ceil(size / unit.length)), 10));
      if (!worst || times[1] > worst.times[1]) worst = { unit, times };
    }
    const ratio = worst.times[1] / worst.times[0];
    if (ratio > 25) over.push(`${s.name} on ${JSON.stringify(worst.unit)} (${ratio.toFixed(0)}x)`);
    console.log(
      `${s.name.padEnd(36)} | ${JSON.stringify(worst.unit).padEnd(13)} | ${worst.times.map((t) => fmt(t).padStart(9)).join(" | ")} | ${`${ratio.toFixed(1)}x`.padStart(14)}`,
    );
  }
  console.log(
    over.length
      ? `above 25x from 10 KB to 100 KB (worse than linear): ${over.join(", ")}`
      : "every tool and parseEvent within 25x from 10 KB to 100 KB on every hostile unit",
  );
  const chatLogs = textTools.find((t) => t.label === "💬 Chat logs").func;
  const named = [
    ['parseEvent("to".repeat(40000))', () => parseEvent("to".repeat(40_000), new Date(2025, 2, 5, 10, 30))],
    ['"💬 Chat logs" on 20 000 "@"', () => chatLogs("@".repeat(20_000))],
  ];
  for (const [name, run] of named)
    console.log(`${name.padEnd(36)} | ${fmt(await timeIt(run, undefined, 10)).padStart(9)}`);
}

await main();
