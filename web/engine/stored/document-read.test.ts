import { describe, expect, it, vi } from "vitest";
import { COPIES_MEMBER } from "./copy-ledger";
import { openDocument, readDocument, takeState, type ReadRules } from "./document-read";
import { storedMembers } from "./stored-state";

const NOW = 1_750_000_000_000;
const rules = (more: Partial<ReadRules> = {}): ReadRules => ({
  name: "doc",
  version: 2,
  ledger: false,
  stored: storedMembers(["running"]),
  ...more,
});
const text = (state: unknown, version: unknown = 2) => JSON.stringify({ state, version });

describe("reading a stored document", () => {
  it.each<[string, string, ReadRules, string]>([
    ["text that is no JSON", "{not json", rules(), "unreadable"],
    ["JSON that is no document", "[1,2]", rules(), "unreadable"],
    ["a document of another version with no migration", text({ a: 1 }, 1), rules(), "other-version"],
    [
      "a state that fails the shape check",
      text({ a: "one" }),
      rules({ validate: (s) => typeof s.a === "number" }),
      "wrong-shape",
    ],
    ["a state that is no record", text([1]), rules(), "wrong-shape"],
  ])("sets aside %s, with its text as it was", (_label, raw, given, reason) => {
    expect(readDocument(given, raw)).toEqual({ rejection: { reason, text: raw } });
  });

  it("opens a document of another version when it can be migrated, and leaves the migration to hydration", () => {
    const migrate = vi.fn((state: unknown) => state);
    expect(openDocument(rules({ migrate }), text({ a: 1 }, 1))).toEqual({ doc: { state: { a: 1 }, version: 1 } });
    expect(migrate).not.toHaveBeenCalled();
  });

  it("migrates another copy's document of another version before taking it", () => {
    const migrate = vi.fn((state: unknown) => ({ ...(state as object), migrated: true }));
    expect(readDocument(rules({ migrate }), text({ a: 1 }, 1))).toEqual({
      state: { a: 1, migrated: true },
      writes: {},
    });
    expect(migrate).toHaveBeenCalledWith({ a: 1 }, 1);
  });

  it("keeps what a repair leaves, and lists what it dropped", () => {
    const repair = (state: Record<string, unknown>) => ({ state: { a: state.a }, rejected: [state.b] });
    expect(takeState(rules({ repair }), { a: 1, b: "bad" })).toEqual({
      state: { a: 1 },
      writes: {},
      repaired: { reason: "repaired", rejected: ["bad"] },
    });
    const clean = (state: Record<string, unknown>) => ({ state, rejected: [] });
    expect(takeState(rules({ repair: clean }), { a: 1 })).toEqual({ state: { a: 1 }, writes: {} });
  });

  it("takes the runtime-only members off, and the copy ledger's record when documents carry it", () => {
    const stored = { a: 1, running: { x: 1 }, [COPIES_MEMBER]: { other: { seq: 3, at: NOW } } };
    expect(takeState(rules({ ledger: true }), stored)).toEqual({
      state: { a: 1 },
      writes: { other: { seq: 3, at: NOW } },
    });
    // A store without the ledger keeps a member of that name as its own.
    expect(takeState(rules(), stored)?.state).toEqual({ a: 1, [COPIES_MEMBER]: stored[COPIES_MEMBER] });
  });
});
