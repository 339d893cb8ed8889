// Build time of the icons: every page icon and every shell bundle icon from the logo, now (resvg)
// beside the hand-written rasteriser the page used before (taken from git history, when present).
import { execFileSync } from "node:child_process";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { renderIcons, renderShellIcons, WEB_ICONS } from "../build/icons.mjs";

const BEFORE = process.env.BENCH_ICONS_BEFORE ?? "170ccd6";
const RUNS = 5;

function median(fn) {
  const times = [];
  for (let i = 0; i < RUNS; i++) {
    const t0 = performance.now();
    fn();
    times.push(performance.now() - t0);
  }
  return times.sort((a, b) => a - b)[RUNS >> 1];
}

async function previousRenderer() {
  try {
    const source = execFileSync("git", ["show", `${BEFORE}:web/build/icons.mjs`], {
      encoding: "utf8",
      stdio: ["ignore", "pipe", "ignore"],
    });
    const file = path.join(mkdtempSync(path.join(tmpdir(), "tallowmere-icons-")), "icons-before.mjs");
    writeFileSync(
      file,
      source.replace(
        /path\.dirname\(fileURLToPath\(import\.meta\.url\)\), "\.\.\/public/,
        `"${path.resolve("public")}`,
      ),
    );
    return await import(pathToFileURL(file).href);
  } catch (error) {
    console.log(`before: not available (${String(error).split("\n")[0]})`);
    return null;
  }
}

const now = median(() => renderIcons(WEB_ICONS));
const shell = median(() => renderShellIcons());
const before = await previousRenderer();
const then = before ? median(() => before.renderIcons(before.WEB_ICONS)) : null;
console.log(`icons (median of ${RUNS})`);
console.log("| | before (hand-written) | now (resvg) |");
console.log("|---|---|---|");
console.log(
  `| the page's ${Object.keys(WEB_ICONS).length} icons | ${then === null ? "n/a" : `${then.toFixed(0)} ms`} | ${now.toFixed(0)} ms |`,
);
console.log(`| the shell's bundle icons | (C++ tool) | ${shell.toFixed(0)} ms |`);
