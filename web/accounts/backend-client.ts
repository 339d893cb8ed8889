// The page's one client of the hosted backend; only its authentication part is used.
import { createClient, type SupabaseClient } from "@supabase/supabase-js";
import { getBackendConfig } from "../app/config/build-settings";

let client: SupabaseClient | null = null;
let storageKey = "";

/**
 * Where the library keeps its session: the name it would choose itself, given explicitly so the
 * page can forget a session that the backend could not be told about.
 */
export function sessionStorageKey(backendUrl: string): string {
  return `sb-${new URL(backendUrl).hostname.split(".")[0]}-auth-token`;
}

export function getBackendClient(): SupabaseClient {
  if (!client) {
    const { url, anonKey } = getBackendConfig();
    storageKey = sessionStorageKey(url);
    client = createClient(url, anonKey, { auth: { storageKey } });
  }
  return client;
}

/** The local-storage key of the library's own session entry. */
export function backendSessionKey(): string {
  getBackendClient();
  return storageKey;
}
