// Loading a part of the page that comes in a chunk of its own. A chunk can fail to arrive (the
// connection drops, the server is restarting): the load is tried again before anyone is told. A
// chunk gone with a build that a newer one replaced starts the newer build instead.
import { loadOrUpdate } from "./new-build";

// Pauses before the second and the third try.
const RETRY_PAUSES_MS = [400, 1600];

const pause = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

/** Runs `load` until it succeeds, three tries at most; rejects with the last failure. */
export function loadWithRetries<T>(load: () => Promise<T>): Promise<T> {
  return loadOrUpdate(() => tryAgainOnFailure(load));
}

async function tryAgainOnFailure<T>(load: () => Promise<T>): Promise<T> {
  for (let attempt = 0; ; attempt++) {
    try {
      return await load();
    } catch (error) {
      if (attempt >= RETRY_PAUSES_MS.length) throw error;
      console.warn("[Chunk] Load failed, trying again:", error);
      await pause(RETRY_PAUSES_MS[attempt]);
    }
  }
}

/**
 * One shared load of a chunk: every caller waits for the same one while it runs, and a load
 * that failed (after its retries) is started afresh by the next caller.
 */
export function sharedChunk<T>(load: () => Promise<T>): () => Promise<T> {
  let current: Promise<T> | null = null;
  return () => {
    current ??= loadWithRetries(load).catch((error: unknown) => {
      current = null;
      throw error;
    });
    return current;
  };
}
