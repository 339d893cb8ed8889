import { describe, expect, it } from "vitest";
import { getMembershipLevel, loadMembershipInfo, MEMBERSHIP_INFO_KEY, saveMembershipInfo } from "./membership";

describe("getMembershipLevel", () => {
  const roots = ["boss@corp.test"];
  it.each([
    ["metadata PRO", { email: "a@corp.test", user_metadata: { membership: "PRO" } }, roots, "PRO"],
    ["metadata MEMBER", { email: "a@corp.test", user_metadata: { membership: "MEMBER" } }, roots, "MEMBER"],
    ["metadata ROOT", { email: "a@corp.test", user_metadata: { membership: "ROOT" } }, [], "ROOT"],
    ["lower-case level", { email: "a@corp.test", user_metadata: { membership: "pro" } }, roots, "USER"],
    ["numeric level", { email: "a@corp.test", user_metadata: { membership: 3 } }, roots, "USER"],
    ["no metadata", { email: "a@corp.test", user_metadata: {} }, roots, "USER"],
    ["ROOT address over metadata", { email: "boss@corp.test", user_metadata: { membership: "USER" } }, roots, "ROOT"],
    ["address differing in case", { email: "Boss@corp.test", user_metadata: {} }, roots, "USER"],
    ["empty list", { email: "boss@corp.test", user_metadata: {} }, [], "USER"],
    ["user without e-mail", { email: undefined, user_metadata: {} }, [""], "USER"],
  ])("%s", (_label, user, rootEmails, level) => {
    expect(getMembershipLevel(user, rootEmails)).toBe(level);
  });

  it("falls back to USER for no user at all", () => {
    expect(getMembershipLevel(null, [])).toBe("USER");
  });
});

describe("MembershipInfo storage", () => {
  it("writes its fields in order and leaves out a missing username", () => {
    saveMembershipInfo({ userId: "u1", email: "a@b.c", membership: "PRO" });
    expect(localStorage.getItem(MEMBERSHIP_INFO_KEY)).toBe('{"userId":"u1","email":"a@b.c","membership":"PRO"}');
    saveMembershipInfo({ membership: "USER", username: "ann", email: "", userId: "u2" });
    expect(localStorage.getItem(MEMBERSHIP_INFO_KEY)).toBe(
      '{"userId":"u2","email":"","username":"ann","membership":"USER"}',
    );
    expect(loadMembershipInfo()).toEqual({ userId: "u2", email: "", username: "ann", membership: "USER" });
  });

  it.each([
    ["absent", null],
    ["damaged", "{not json"],
    ["not a record", '"text"'],
  ])("reads an %s entry as none", (_label, text) => {
    if (text !== null) localStorage.setItem(MEMBERSHIP_INFO_KEY, text);
    expect(loadMembershipInfo()).toBeNull();
  });

  it.each<[string, unknown, unknown]>([
    [
      "a numeric level",
      { userId: "u1", email: "a@b.c", membership: 3 },
      { userId: "u1", email: "a@b.c", membership: "USER" },
    ],
    [
      "an e-mail that is a list",
      { userId: "u1", email: ["a"], membership: "PRO" },
      { userId: "u1", email: "", membership: "PRO" },
    ],
    [
      "a numeric user id and username",
      { userId: 7, email: "a@b.c", username: 5, membership: "MEMBER" },
      { userId: "", email: "a@b.c", membership: "MEMBER" },
    ],
  ])("keeps the rest of an entry with %s, and puts the stored text aside", (_label, stored, expected) => {
    localStorage.clear();
    localStorage.setItem(MEMBERSHIP_INFO_KEY, JSON.stringify(stored));
    expect(loadMembershipInfo()).toEqual(expected);
    expect(localStorage.getItem(`${MEMBERSHIP_INFO_KEY}-backup`)).toContain('"reason":"repaired"');
  });
});
