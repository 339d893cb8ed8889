import { beforeEach, describe, expect, it } from "vitest";
import { rejectionQueue } from "./rejection-queue";
import { backupKey } from "./set-aside";

beforeEach(() => localStorage.clear());

describe("what was read but not taken", () => {
  it("is put aside as chosen, each once, and the whole documents wait until chosen", () => {
    const queue = rejectionQueue("doc");
    queue.add({ reason: "repaired", rejected: ["bad"] });
    queue.add({ reason: "unreadable", text: "{not json" });
    expect(queue.putAside((r) => r.reason === "repaired")).toBe("kept");
    expect(localStorage.getItem(backupKey("doc"))).toContain("bad");
    expect(queue.putAside((r) => r.reason === "repaired")).toBe("none");
    expect(queue.firstWhole()).toEqual({ reason: "unreadable", text: "{not json" });
    expect(queue.putAside(() => true)).toBe("kept");
    expect(queue.firstWhole()).toBeUndefined();
    expect(queue.putAside(() => true)).toBe("none");
  });

  it("keeps waiting when storage has no room for it, and goes aside once there is", () => {
    const queue = rejectionQueue("doc");
    queue.add({ reason: "wrong-shape", text: "x".repeat(20) });
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = () => {
      throw new DOMException("full", "QuotaExceededError");
    };
    try {
      expect(queue.putAside(() => true)).toBe("refused");
    } finally {
      Storage.prototype.setItem = setItem;
    }
    expect(queue.firstWhole()?.reason).toBe("wrong-shape");
    expect(queue.putAside(() => true)).toBe("kept");
    expect(queue.firstWhole()).toBeUndefined();
  });
});
