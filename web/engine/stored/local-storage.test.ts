import { afterEach, describe, expect, it, vi } from "vitest";

// What a browser that blocks the site's data does: reaching local storage at all throws.
function refuseStorage(): () => void {
  const own = Object.getOwnPropertyDescriptor(window, "localStorage");
  Object.defineProperty(window, "localStorage", {
    configurable: true,
    get() {
      throw new DOMException("The operation is insecure.", "SecurityError");
    },
  });
  return () => {
    if (own) Object.defineProperty(window, "localStorage", own);
    else delete (window as { localStorage?: Storage }).localStorage;
  };
}

let restore: (() => void) | null = null;
afterEach(() => {
  restore?.();
  restore = null;
  vi.restoreAllMocks();
});

describe("a storage the browser refuses", () => {
  it("lets every store load at its initial state and work in memory, and says nothing is kept", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    restore = refuseStorage();
    vi.resetModules();
    const { useConfigStore } = await import("../stores/config-store");
    const { useSessionStore } = await import("../session/session-state");
    const { newSession } = await import("../session/session-lifecycle");
    const { appendMessage } = await import("../session/session-writes");
    const { useStorageHealth } = await import("./storage-health");
    const { newMessage } = await import("../records");
    expect(useConfigStore.getState().submitKey).toBe("Enter");
    newSession();
    appendMessage(newMessage({ content: "kept in memory" }));
    expect(useSessionStore.getState().sessions[0].messages.map((m) => m.content)).toContain("kept in memory");
    expect(useStorageHealth.getState().refused).toBe(true);
    expect(console.error).toHaveBeenCalledWith("[Storage] Get error:", expect.any(DOMException));
  });

  it("keeps the sign-in's text entries in memory and reads them back", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    restore = refuseStorage();
    vi.resetModules();
    const { textEntries } = await import("./text-entries");
    textEntries.setItem("sb-x-auth-token", "session");
    expect(textEntries.getItem("sb-x-auth-token")).toBe("session");
    textEntries.removeItem("sb-x-auth-token");
    expect(textEntries.getItem("sb-x-auth-token")).toBeNull();
  });
});

describe("another copy of the page clearing all data", () => {
  it("stops this copy's writes and says so, without starting it again on its own", async () => {
    vi.resetModules();
    const { makePersistedStore } = await import("./persist");
    const { useStorageHealth } = await import("./storage-health");
    const store = makePersistedStore<{ count: number }, object>({ count: 0 }, () => ({}), {
      name: "cleared-test",
      version: 1,
    });
    const reload = vi.fn();
    vi.spyOn(window, "location", "get").mockReturnValue({ ...window.location, reload });
    store.setState({ count: 1 });
    expect(localStorage.getItem("cleared-test")).not.toBeNull();
    localStorage.clear();
    window.dispatchEvent(new StorageEvent("storage", { key: null, storageArea: localStorage }));
    expect(useStorageHealth.getState().clearedElsewhere).toBe(true);
    store.setState({ count: 2 });
    expect(localStorage.length).toBe(0);
    expect(reload).not.toHaveBeenCalled();
  });
});
