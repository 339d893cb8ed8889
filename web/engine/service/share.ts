// Sharing a rendered conversation: POST the items, get back an id that forms the share link.
import { getChatEndpoint } from "../../shared/config/build-settings";
import { loadClientConfig } from "../../shared/config/client-config";
import { readSourceToken } from "./token-source";

export interface ShareItem {
  from: "human" | "gpt";
  value: string;
}

export interface ShareRequest {
  avatarUrl: string | null;
  items: ShareItem[];
}

export interface ShareableMessage {
  role: string;
  content: string;
}

/** Host of the public conversation-sharing service that app builds post to. */
export const PUBLIC_SHARE_HOST = "https://share.tallowmere.app";
export const SHARE_ATTRIBUTION = "Shared from Tallowmere, a desktop AI chat client.";

// The page's own sharing path lives beside its chat endpoint; in the desktop window the page's
// origin serves only the embedded files, so "/sharegpt" is resolved against the endpoint's origin.
function ownOrigin(): string {
  try {
    return new URL(getChatEndpoint()).origin;
  } catch {
    return typeof location !== "undefined" ? location.origin : "";
  }
}

export interface ShareTarget {
  post: string;
  linkBase: string;
  /**
   * The page's own sharing backend, which gives each signed-in user a room of their own in its
   * store and so is told who shares; the public service is told nothing of the user.
   */
  ownBackend?: boolean;
}

export function shareTarget(isApp = loadClientConfig().isApp): ShareTarget {
  if (isApp) return { post: `${PUBLIC_SHARE_HOST}/api/conversations`, linkBase: PUBLIC_SHARE_HOST, ownBackend: false };
  const origin = ownOrigin();
  return { post: `${origin}/sharegpt`, linkBase: `${origin}/share`, ownBackend: true };
}

export function toShareItems(messages: ReadonlyArray<ShareableMessage>): ShareItem[] {
  return [
    ...messages.map((m): ShareItem => ({ from: m.role === "user" ? "human" : "gpt", value: m.content })),
    { from: "human", value: SHARE_ATTRIBUTION },
  ];
}

/** The share link, or undefined when the reply carries no id; rejects on a network failure or a non-JSON reply. */
export async function shareMessages(
  messages: ReadonlyArray<ShareableMessage>,
  avatarUrl: string | null = null,
  target = shareTarget(),
): Promise<string | undefined> {
  const items = toShareItems(messages);
  console.log("[Share]", { messages: messages.length, items: items.length });
  const body: ShareRequest = { avatarUrl, items };
  const headers: Record<string, string> = { "Content-Type": "application/json" };
  const token = target.ownBackend ? await readSourceToken() : null;
  if (token) headers.Authorization = `Bearer ${token.trim()}`;
  const res = await fetch(target.post, { method: "POST", headers, body: JSON.stringify(body) });
  const reply: unknown = await res.json();
  const id = typeof reply === "object" && reply !== null ? (reply as { id?: unknown }).id : undefined;
  console.log("[Share]", { id: id ?? null });
  if (id === undefined || id === null || id === "") return undefined;
  return `${target.linkBase}/${String(id)}`;
}
