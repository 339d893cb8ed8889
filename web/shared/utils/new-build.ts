// A part of the page (a page's module, the palette, a tool) that fails to load may be gone because
// a newer build has replaced the one this page runs: its files are no longer served. The page then
// starts again in the newer build instead of showing an error.
import { restartPageWhenSafe } from "./restart-page";

// How long a newer build's service worker may take to install before the page restarts anyway.
const NEW_WORKER_WAIT_MS = 30_000;

function moduleScriptOf(html: string): string | null {
  for (const tag of html.match(/<script\b[^>]*>/gi) ?? []) {
    if (!/\btype=["']?module\b/i.test(tag)) continue;
    const src = /\bsrc=["']?([^"'\s>]+)/i.exec(tag)?.[1];
    if (src) return new URL(src, location.href).pathname;
  }
  return null;
}

function runningModuleScript(): string | null {
  const script = document.querySelector<HTMLScriptElement>('script[type="module"][src]');
  return script ? new URL(script.src, location.href).pathname : null;
}

/** Whether the server now hands out the page of another build than the one running here. */
export async function newerBuildServed(): Promise<boolean> {
  try {
    // Past any cached copy of the page: what the server has now.
    const res = await fetch(`/index.html?build-check=${Date.now()}`, { cache: "no-store" });
    if (!res.ok) return false;
    const served = moduleScriptOf(await res.text());
    const running = runningModuleScript();
    return served !== null && running !== null && served !== running;
  } catch {
    return false;
  }
}

// A worker of this page's build would answer the reload with this build again: let the newer
// build's worker take over first.
async function newWorkerInControl(): Promise<void> {
  const workers = typeof navigator === "undefined" ? undefined : navigator.serviceWorker;
  if (!workers?.controller) return;
  const registration = await workers.getRegistration().catch(() => undefined);
  if (!registration) return;
  const takenOver = new Promise<void>((resolve) =>
    workers.addEventListener("controllerchange", () => resolve(), { once: true }),
  );
  await registration.update().catch(() => undefined);
  if (!registration.installing && !registration.waiting) return;
  await Promise.race([takenOver, new Promise<void>((resolve) => setTimeout(resolve, NEW_WORKER_WAIT_MS))]);
}

let starting: Promise<never> | null = null;

/** Starts the page again in the newer build; the promise never settles, the page goes first. */
export function startNewBuild(): Promise<never> {
  starting ??= (async () => {
    console.warn("[Update] A part of this build is gone: starting the new build");
    await newWorkerInControl();
    await restartPageWhenSafe();
    return new Promise<never>(() => {});
  })();
  return starting;
}

/** The load; when it fails because a newer build replaced this one, the start of that build instead. */
export async function loadOrUpdate<T>(load: () => Promise<T>): Promise<T> {
  try {
    return await load();
  } catch (error) {
    if (await newerBuildServed()) return startNewBuild();
    throw error;
  }
}
