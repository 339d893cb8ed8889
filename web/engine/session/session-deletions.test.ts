import { describe, expect, it } from "vitest";
import type { Message, Session } from "../records";
import {
  DELETION_LIFE_MS,
  fingerprint,
  isDeleted,
  mergeDeletions,
  NO_DELETIONS,
  pruneDeletions,
  recordChange,
  storedDeletions,
  versionFingerprint,
  type Deletions,
} from "./session-deletions";
import { Damage } from "../stored/repair";

const NOW = 1_750_000_000_000;
const msg = (id: string, content = id): Message => ({ id, time: "", role: "user", content });
const ses = (id: string, ...messages: string[]): Session =>
  ({ id, topic: id, messages: messages.map((m) => msg(m)) }) as unknown as Session;

describe("recording what a change deleted", () => {
  it("records a deleted session with the fingerprints of the versions this copy held and stored", () => {
    const held = ses("b", "1", "2");
    const stored = ses("b", "1");
    const after = recordChange([ses("a"), held], [ses("a")], NO_DELETIONS, NOW, (id) =>
      id === "b" ? stored : undefined,
    );
    expect(after.sessions.b).toEqual({ at: NOW, seen: [fingerprint(held), fingerprint(stored)] });
    expect(isDeleted(after.sessions.b)).toBe(true);
  });

  it("records which replies were still coming in, and leaves what they write out of the fingerprints", () => {
    const reply = (content: string, streaming: boolean): Message => ({
      id: "r",
      time: "",
      role: "assistant",
      content,
      streaming,
    });
    const held = { ...ses("b", "1"), messages: [msg("1"), reply("Half", true)] };
    const after = recordChange([ses("a"), held], [ses("a")], NO_DELETIONS, NOW);
    expect(after.sessions.b.replies).toEqual(["r"]);
    const later = { ...held, messages: [msg("1"), reply("Half and all", false)] };
    expect(after.sessions.b.seen).toEqual([versionFingerprint(later, ["r"])]);
    expect(versionFingerprint(later, ["r"])).not.toBe(versionFingerprint({ ...later, topic: "renamed" }, ["r"]));
    expect(versionFingerprint(later, undefined)).toBe(fingerprint(later));
  });

  it("records the session put back by an undo as brought back, after its deletion", () => {
    const b = ses("b", "1");
    const gone = recordChange([ses("a"), b], [ses("a")], NO_DELETIONS, NOW);
    const back = recordChange([ses("a")], [ses("a"), b], gone, NOW);
    expect(back.sessions.b.back).toBeGreaterThan(back.sessions.b.at);
    expect(isDeleted(back.sessions.b)).toBe(false);
    // Deleted again later: deleted again, after its return.
    const again = recordChange([ses("a"), b], [ses("a")], back, NOW);
    expect(isDeleted(again.sessions.b)).toBe(true);
  });

  it("does not record again a removal the deletions already hold (a merge applying another copy's)", () => {
    const known: Deletions = { sessions: { b: { at: NOW - 5, seen: ["x"] } }, messages: {} };
    expect(recordChange([ses("a"), ses("b")], [ses("a")], known, NOW)).toBe(known);
  });

  it.each<[string, string[], string[], string[]]>([
    ["a streamed piece", ["1", "2"], ["1", "2"], []],
    ["a sent message", ["1", "2"], ["1", "2", "3"], []],
    ["seed messages in place of the conversation", ["1", "2", "3"], ["s"], ["1", "2", "3"]],
    ["one message taken away", ["1", "2", "3"], ["1", "3"], ["2"]],
  ])("records the messages that %s removes", (_label, before, after, removed) => {
    const b = ses("a", ...before);
    const a = {
      ...ses("a", ...after),
      messages: ses("a", ...after).messages.map((m, i) => (before[i] === m.id ? b.messages[i] : m)),
    };
    if (after.length === before.length) a.messages[1] = { ...a.messages[1], content: "more" };
    const out = recordChange([b], [a], NO_DELETIONS, NOW);
    expect(Object.keys(out.messages.a ?? {})).toEqual(removed);
    if (removed.length === 0) expect(out).toBe(NO_DELETIONS);
  });

  it("records messages brought back", () => {
    const gone = recordChange([ses("a", "1", "2")], [ses("a", "s")], NO_DELETIONS, NOW);
    const back = recordChange([ses("a", "s")], [ses("a", "1", "2")], gone, NOW);
    expect(isDeleted(back.messages.a["1"])).toBe(false);
    expect(isDeleted(back.messages.a.s)).toBe(true);
  });
});

describe("deletions of two documents together", () => {
  const one: Deletions = { sessions: { b: { at: 10, seen: ["f1"] } }, messages: { a: { "1": { at: 5 } } } };
  const two: Deletions = { sessions: { b: { at: 8, back: 12 }, c: { at: 3 } }, messages: {} };

  it("take the later deletion and the later return of each record, and every fingerprint", () => {
    const { value, theirsLacks } = mergeDeletions(one, two);
    expect(value.sessions.b).toEqual({ at: 10, back: 12, seen: ["f1"] });
    expect(isDeleted(value.sessions.b)).toBe(false);
    expect(value.sessions.c).toEqual({ at: 3 });
    expect(value.messages.a["1"]).toEqual({ at: 5 });
    expect(theirsLacks).toBe(true);
  });

  it("are ours unchanged when theirs add nothing", () => {
    expect(mergeDeletions(one, one)).toEqual({ value: one, theirsLacks: false });
    expect(mergeDeletions(one, NO_DELETIONS).value).toBe(one);
  });
});

it("drops the entries that last changed more than a day ago", () => {
  const d: Deletions = {
    sessions: { old: { at: NOW - DELETION_LIFE_MS - 1 }, back: { at: NOW - DELETION_LIFE_MS - 5, back: NOW - 10 } },
    messages: { a: { old: { at: 1 } }, b: { old: { at: 1 }, kept: { at: NOW } } },
  };
  expect(pruneDeletions(d, NOW)).toEqual({
    sessions: { back: d.sessions.back },
    messages: { b: { kept: { at: NOW } } },
  });
  const fresh = pruneDeletions(d, NOW);
  expect(pruneDeletions(fresh, NOW)).toBe(fresh);
});

it("repairs a stored record of deletions entry by entry", () => {
  const damage = new Damage();
  const out = storedDeletions(
    { sessions: { a: { at: 5, replies: ["r"] }, b: { at: "x" } }, messages: { s: { m: { at: 1 }, n: null } } },
    damage,
  );
  expect(out).toEqual({ sessions: { a: { at: 5, replies: ["r"] } }, messages: { s: { m: { at: 1 } } } });
  expect(damage.rejected).toContainEqual({ at: "x" });
  expect(damage.rejected).toContain(null);
});
