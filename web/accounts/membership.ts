// Membership levels and the stored record of the signed-in member.
import type { User } from "@supabase/supabase-js";
import { getRootEmails } from "../shared/config/build-settings";
import { keepRejected } from "../engine/stored/set-aside";
import { Damage, DROP, oneOf, orDefault, recordOf, text } from "../engine/stored/repair";
import { textEntries } from "../engine/stored/text-entries";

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
  textEntries.setItem(MEMBERSHIP_INFO_KEY, JSON.stringify(record));
}

const storedInfo = recordOf<MembershipInfo>({
  userId: orDefault(text, () => ""),
  email: orDefault(text, () => ""),
  username: text,
  membership: orDefault(oneOf(LEVELS), () => Membership.USER),
});

// A member of the wrong type costs that member; an entry that is no record at all counts as none.
// Either way the stored text is put aside first.
export function loadMembershipInfo(): MembershipInfo | null {
  const stored = textEntries.getItem(MEMBERSHIP_INFO_KEY);
  if (stored === null) return null;
  let value: unknown;
  try {
    value = JSON.parse(stored);
  } catch {
    keepRejected(MEMBERSHIP_INFO_KEY, { reason: "unreadable", text: stored });
    return null;
  }
  const damage = new Damage();
  const info = storedInfo(value, damage);
  if (damage.rejected.length > 0) keepRejected(MEMBERSHIP_INFO_KEY, { reason: "repaired", rejected: damage.rejected });
  return info === DROP ? null : (info as MembershipInfo);
}
