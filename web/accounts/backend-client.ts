// The page's one client of the hosted backend; only its authentication part is used.
import { createClient, type SupabaseClient } from "@supabase/supabase-js";
import { getBackendConfig } from "../app/config/build-settings";

let client: SupabaseClient | null = null;

export function getBackendClient(): SupabaseClient {
  if (!client) {
    const { url, anonKey } = getBackendConfig();
    client = createClient(url, anonKey);
  }
  return client;
}
