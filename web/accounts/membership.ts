// Membership levels and the stored record of the signed-in member.
import type { User } from "@supabase/supabase-js";
import { getRootEmails } from "../app/config/build-settings";

export const Membership = {
  USER: "USER",
  MEMBER: "MEMBER",
  PRO: "PRO",
  ROOT: "ROOT",
} as const;
export type Membership = (typeof Membership)[keyof typeof Membership];

const LEVELS: readonly string[] = Object.values(Membership);

export interface MembershipInfo {
  userId: string;
  email: string;
  username?: string;
  membership: Membership;
}

export const MEMBERSHIP_INFO_KEY = "membershipInfo";

type LevelSource = Pick<User, "email" | "user_metadata"> | null | undefined;

export function getMembershipLevel(user: LevelSource, rootEmails: readonly string[] = getRootEmails()): Membership {
  const email = user?.email;
  if (email && rootEmails.includes(email)) return Membership.ROOT;
  const level: unknown = user?.user_metadata?.membership;
  if (typeof level === "string" && LEVELS.includes(level)) return level as Membership;
  return Membership.USER;
}

export function saveMembershipInfo(info: MembershipInfo): void {
  // Field order is part of the stored format; a missing username is left out.
  const record: MembershipInfo = {
    userId: info.userId,
    email: info.email,
    ...(info.username !== undefined ? { username: info.username } : {}),
    membership: info.membership,
  };
  localStorage.setItem(MEMBERSHIP_INFO_KEY, JSON.stringify(record));
}

// A damaged entry counts as none rather than breaking every screen's first check.
export function loadMembershipInfo(): MembershipInfo | null {
  const text = localStorage.getItem(MEMBERSHIP_INFO_KEY);
  if (text === null) return null;
  try {
    const value = JSON.parse(text) as unknown;
    return typeof value === "object" && value !== null ? (value as MembershipInfo) : null;
  } catch {
    return null;
  }
}
