// Shared test set-up: browser APIs jsdom lacks, every store and the local storage clean per test,
// and a fetch that refuses anything but loopback so no test reaches the outside.
import { cleanup, configure } from "@testing-library/react";
import { afterEach, beforeEach, vi } from "vitest";
import { resetStores } from "../engine/store-resets";
import { WAIT_BOUND_MS } from "./bounds";

// Waits for a state (findBy…, waitFor, vi.waitFor) give up only at the suite's bound: their own
// default of one second fails a test whose state is merely slow to come on a busy machine.
configure({ asyncUtilTimeout: WAIT_BOUND_MS });
const { waitFor, waitUntil } = vi;
vi.waitFor = (callback, options) =>
  waitFor(callback, typeof options === "number" ? options : { timeout: WAIT_BOUND_MS, ...options });
vi.waitUntil = (callback, options) =>
  waitUntil(callback, typeof options === "number" ? options : { timeout: WAIT_BOUND_MS, ...options });

class ResizeObserverStub {
  observe() {}
  unobserve() {}
  disconnect() {}
}

if (typeof window !== "undefined") {
  if (!window.matchMedia) {
    window.matchMedia = (query: string): MediaQueryList => ({
      matches: false,
      media: query,
      onchange: null,
      addListener: () => {},
      removeListener: () => {},
      addEventListener: () => {},
      removeEventListener: () => {},
      dispatchEvent: () => false,
    });
  }
  if (!("ResizeObserver" in window)) {
    (window as unknown as { ResizeObserver: typeof ResizeObserverStub }).ResizeObserver = ResizeObserverStub;
  }
}

const realFetch = globalThis.fetch;
globalThis.fetch = (input: RequestInfo | URL, init?: RequestInit) => {
  const url = new URL(typeof input === "string" || input instanceof URL ? input : input.url, "http://127.0.0.1/");
  if (url.hostname !== "127.0.0.1" && url.hostname !== "localhost") {
    return Promise.reject(new Error(`test tried to reach ${url.origin}`));
  }
  return realFetch(input, init);
};

beforeEach(() => {
  localStorage.clear();
});

// Unmount what a test rendered, so no React work is left to run after jsdom is gone; then the
// stores the test changed go back to how they were made.
afterEach(() => {
  cleanup();
  resetStores();
  localStorage.clear();
});
