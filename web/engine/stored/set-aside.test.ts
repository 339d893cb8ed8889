import { describe, expect, it } from "vitest";
import { keepRejected, setAsideEntries } from "./set-aside";

describe("setting aside what a document could not take", () => {
  it("moves an unreadable document under the backup name as it is, keeping whatever was set aside before", () => {
    const older = JSON.stringify([{ reason: "repaired", rejected: [1], time: "t" }]);
    localStorage.setItem("doc-backup", older);
    localStorage.setItem("doc", "{broken");
    expect(keepRejected("doc", { reason: "unreadable", text: "{broken" })).toBe(true);
    expect(localStorage.getItem("doc")).toBeNull();
    expect(localStorage.getItem("doc-backup")).toBe(older);
    expect(localStorage.getItem("doc-backup-2")).toBe("{broken");
    // The same text again is not kept twice.
    expect(keepRejected("doc", { reason: "unreadable", text: "{broken" })).toBe(true);
    expect(localStorage.getItem("doc-backup-3")).toBeNull();
  });

  it("lists dropped parts beside a document moved aside whole, without touching it", () => {
    localStorage.setItem("doc-backup", '{"state":{"kept":"whole"},"version":9}');
    expect(keepRejected("doc", { reason: "repaired", rejected: [null] })).toBe(true);
    expect(localStorage.getItem("doc-backup")).toBe('{"state":{"kept":"whole"},"version":9}');
    expect(JSON.parse(localStorage.getItem("doc-backup-2")!)).toEqual([
      { reason: "repaired", rejected: [null], time: expect.any(String) },
    ]);
  });

  it("gives every set-aside entry of a document, read as JSON where it is JSON", () => {
    localStorage.setItem("doc-backup", '{"version":9}');
    localStorage.setItem("doc-backup-2", "{broken");
    localStorage.setItem("doc-backup-x", "not ours");
    localStorage.setItem("other-backup", "not ours either");
    expect(setAsideEntries("doc")).toEqual({ "doc-backup": { version: 9 }, "doc-backup-2": "{broken" });
  });
});
