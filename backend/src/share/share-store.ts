// Shared conversations, in memory for the life of the backend.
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
const shares = new Map<string, SharedConversation>();

export function saveShare(conversation: Omit<SharedConversation, "createdAt">): string {
  const id = randomBytes(9).toString("base64url");
  if (shares.size >= MAX_SHARES) shares.delete(shares.keys().next().value as string);
  shares.set(id, { ...conversation, createdAt: new Date().toISOString() });
  return id;
}

export function findShare(id: string): SharedConversation | undefined {
  return shares.get(id);
}
