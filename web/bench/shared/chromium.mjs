// Debian's chromium as the benchmarks and the browser tests launch it: headless, kept off the
// network it cannot reach here. CHROMIUM_PATH names another build.
export const chromiumPath = process.env.CHROMIUM_PATH || "/usr/lib/chromium/chromium";

export const chromiumArgs = [
  "--no-sandbox",
  "--disable-gpu",
  "--disable-dev-shm-usage",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  "--no-first-run",
  "--disable-quic",
];
