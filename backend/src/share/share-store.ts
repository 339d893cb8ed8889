// Shared conversations, in memory for the life of the backend. The store is bounded by bytes and
// by count; when full it refuses new shares instead of dropping earlier ones, so a burst of posts
// cannot push out what someone shared before it. Each signed-in user may fill only a part of it,
// and posts without a signed-in user (local programs, pages signed out) another part together, so
// that no one poster can take the room of the others.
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
  // The part of both that one signed-in user may use.
  userShare: number;
  // The part of both that posts without a signed-in user may use together.
  anonymousShare: number;
}

/** The signed-in user a share is posted by, or null for a post without one. */
export type Poster = string | null;

export interface Room {
  shares: number;
  bytes: number;
}

export function shareLimitsFromEnv(): ShareLimits {
  const configured = Number(process.env.BACKEND_SHARE_BUDGET_BYTES);
  return {
    maxShares: 1000,
    byteBudget: Number.isFinite(configured) && configured > 0 ? configured : 64 * 1024 * 1024,
    userShare: 0.25,
    anonymousShare: 0.5,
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
  // What each poster holds, by user id ("" for posts without a signed-in user).
  private readonly held = new Map<string, Room>();

  constructor(private readonly limits: ShareLimits) {}

  /** How much more `poster` may store: the least of the store's room and the poster's part. */
  roomFor(poster: Poster): Room {
    const { maxShares, byteBudget, userShare, anonymousShare } = this.limits;
    const part = poster === null ? anonymousShare : userShare;
    const held = this.held.get(poster ?? "") ?? { shares: 0, bytes: 0 };
    return {
      shares: Math.max(0, Math.min(maxShares - this.shares.size, Math.floor(maxShares * part) - held.shares)),
      bytes: Math.max(0, Math.min(byteBudget - this.bytes, Math.floor(byteBudget * part) - held.bytes)),
    };
  }

  /** The new share's id, or null when the store has no room left for it from this poster. */
  save(conversation: Omit<SharedConversation, "createdAt">, poster: Poster): string | null {
    const size = sizeOf(conversation);
    const room = this.roomFor(poster);
    if (room.shares < 1 || size > room.bytes) return null;
    const id = randomBytes(9).toString("base64url");
    this.shares.set(id, { ...conversation, createdAt: new Date().toISOString() });
    this.bytes += size;
    const held = this.held.get(poster ?? "") ?? { shares: 0, bytes: 0 };
    this.held.set(poster ?? "", { shares: held.shares + 1, bytes: held.bytes + size });
    return id;
  }

  find(id: string): SharedConversation | undefined {
    return this.shares.get(id);
  }
}
