// Shared conversations, in memory for the life of the backend. The store is bounded by bytes and
// by count; when full it refuses new shares instead of dropping earlier ones, so a burst of posts
// cannot push out what someone shared before it. Posts that do not come from the app's own pages
// (local programs, which send no Origin) may fill only part of it, so the app can still share.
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

export interface ShareLimits {
  maxShares: number;
  byteBudget: number;
  // The part of both that posts from elsewhere than the app's pages may use.
  othersShare: number;
}

export function shareLimitsFromEnv(): ShareLimits {
  const configured = Number(process.env.BACKEND_SHARE_BUDGET_BYTES);
  return {
    maxShares: 1000,
    byteBudget: Number.isFinite(configured) && configured > 0 ? configured : 64 * 1024 * 1024,
    othersShare: 0.5,
  };
}

export function sizeOf(conversation: Omit<SharedConversation, "createdAt">): number {
  let size = Buffer.byteLength(conversation.avatarUrl ?? "");
  for (const item of conversation.items) size += Buffer.byteLength(item.value) + 8;
  return size;
}

export class ShareStore {
  private readonly shares = new Map<string, SharedConversation>();
  private bytes = 0;
  private othersCount = 0;
  private othersBytes = 0;

  constructor(private readonly limits: ShareLimits) {}

  /** The new share's id, or null when the store has no room left for it. */
  save(conversation: Omit<SharedConversation, "createdAt">, fromApp: boolean): string | null {
    const size = sizeOf(conversation);
    const { maxShares, byteBudget, othersShare } = this.limits;
    if (this.shares.size >= maxShares || this.bytes + size > byteBudget) return null;
    if (!fromApp && (this.othersCount + 1 > maxShares * othersShare || this.othersBytes + size > byteBudget * othersShare)) return null;
    const id = randomBytes(9).toString("base64url");
    this.shares.set(id, { ...conversation, createdAt: new Date().toISOString() });
    this.bytes += size;
    if (!fromApp) {
      this.othersCount += 1;
      this.othersBytes += size;
    }
    return id;
  }

  find(id: string): SharedConversation | undefined {
    return this.shares.get(id);
  }
}
