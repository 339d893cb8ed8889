// Shared conversations, in memory for the life of the backend. The store is bounded by bytes and
// by count; when full it refuses new shares instead of dropping earlier ones, so a burst of posts
// cannot push out what someone shared before it.
import { randomBytes } from "node:crypto";

export interface ShareItem {
  from: "human" | "gpt";
  value: string;
}

export interface SharedConversation {
  avatarUrl: string | null;
  items: ShareItem[];
  createdAt: string;
}

const MAX_SHARES = 1000;

function byteBudget(): number {
  const configured = Number(process.env.BACKEND_SHARE_BUDGET_BYTES);
  return Number.isFinite(configured) && configured > 0 ? configured : 64 * 1024 * 1024;
}

const shares = new Map<string, SharedConversation>();
let storedBytes = 0;

export function sizeOf(conversation: Omit<SharedConversation, "createdAt">): number {
  let size = Buffer.byteLength(conversation.avatarUrl ?? "");
  for (const item of conversation.items) size += Buffer.byteLength(item.value) + 8;
  return size;
}

/** The new share's id, or null when the store has no room left for it. */
export function saveShare(conversation: Omit<SharedConversation, "createdAt">): string | null {
  const size = sizeOf(conversation);
  if (shares.size >= MAX_SHARES || storedBytes + size > byteBudget()) return null;
  const id = randomBytes(9).toString("base64url");
  shares.set(id, { ...conversation, createdAt: new Date().toISOString() });
  storedBytes += size;
  return id;
}

export function findShare(id: string): SharedConversation | undefined {
  return shares.get(id);
}
