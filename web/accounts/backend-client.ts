// The page's one client of the hosted backend. Only sign-in is used, so only the library's
// authentication client is built: the database, realtime, storage and functions clients that the
// full client brings would load with the entry and never run. Its address, headers and storage
// key are those the full client gives its authentication part, so a session stored by either is
// the same session.
//
// The library serialises its calls on a lock. Its browser default is a web lock, shared with the
// page's other tabs, whose every grant is a round trip to another process: the start-up's checks
// (the frame's, the home page's and the header's, each a few calls) queued on it one after the
// other, and the home page waited for them. The lock here holds within the page; tabs still share
// the session through storage and the library's broadcasts, and a refresh two tabs make at once
// is one the backend answers alike within its reuse allowance.
import { AuthClient, processLock } from "@supabase/supabase-js";
import { getBackendConfig } from "../shared/config/build-settings";
import { Locale } from "../shared/locales/locale";
import { formatNumber } from "../shared/locales/number-format";
import { textEntries } from "../engine/stored/text-entries";

export type BackendClient = InstanceType<typeof AuthClient>;

// A call the service takes but never answers would hold the library's lock, and with it every
// sign-in check and token lookup of the page, for as long as the connection stays open.
export const BACKEND_CALL_LIMIT_MS = 10_000;

/** fetch that gives up on a call unanswered after the limit, failing as an unreachable network does. */
export function boundedFetch(limitMs = BACKEND_CALL_LIMIT_MS): typeof fetch {
  return async (input, init) => {
    const timeout = AbortSignal.timeout(limitMs);
    const signal = init?.signal ? AbortSignal.any([init.signal, timeout]) : timeout;
    try {
      return await fetch(input, { ...init, signal });
    } catch (error) {
      if (timeout.aborted) throw new TypeError(Locale.Notices.SignInUnanswered(formatNumber(limitMs / 1000)));
      throw error;
    }
  };
}

/** "sb-<first label of the host>-auth-token", the key the library keeps its session under. */
export function sessionStorageKey(backendUrl: string): string {
  return `sb-${backendBase(backendUrl).hostname.split(".")[0]}-auth-token`;
}

function backendBase(url: string): URL {
  const trimmed = url.trim();
  if (!/^https?:\/\//i.test(trimmed)) throw new Error("Invalid backend address: it must be an HTTP or HTTPS URL.");
  return new URL(trimmed.endsWith("/") ? trimmed : `${trimmed}/`);
}

/** The authentication client for a backend address and its anonymous client key. */
export function createBackendClient(url: string, anonKey: string): BackendClient {
  const base = backendBase(url);
  return new AuthClient({
    url: new URL("auth/v1", base).href,
    headers: { Authorization: `Bearer ${anonKey}`, apikey: anonKey },
    storageKey: sessionStorageKey(url),
    // Never the library's own: a full or blocked storage must not fail the sign-in.
    storage: textEntries,
    autoRefreshToken: true,
    persistSession: true,
    detectSessionInUrl: true,
    flowType: "implicit",
    lock: processLock,
    fetch: boundedFetch(),
  });
}

let client: BackendClient | null = null;
let storageKey = "";

export function getBackendClient(): BackendClient {
  if (!client) {
    const { url, anonKey } = getBackendConfig();
    client = createBackendClient(url, anonKey);
    storageKey = sessionStorageKey(url);
  }
  return client;
}

/** The local-storage key of the library's own session entry. */
export function backendSessionKey(): string {
  getBackendClient();
  return storageKey;
}

/** Whether local storage holds the library's session entry. */
export function hasStoredBackendSession(): boolean {
  return textEntries.getItem(backendSessionKey()) !== null;
}
