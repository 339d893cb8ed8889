// Headers of one AI request: a stored API key wins over the signed-in user's access token.
import { useAccessControlStore } from "../stores/access-store";
import { readSourceToken } from "./token-source";

export type RequestHeaders = Record<string, string>;

export async function getRequestHeaders(): Promise<RequestHeaders> {
  const headers: RequestHeaders = { "Content-Type": "application/json" };
  const stored: unknown = useAccessControlStore.getState().APIToken;
  const apiKey = typeof stored === "string" ? stored.trim() : "";
  if (apiKey) {
    headers.Authorization = `Bearer ${apiKey}`;
    return headers;
  }
  const token = await readSourceToken();
  if (token) headers.Authorization = `Bearer ${token.trim()}`;
  return headers;
}
