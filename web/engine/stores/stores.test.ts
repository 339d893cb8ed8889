import { beforeEach, describe, expect, it, vi } from "vitest";

// Each case loads the store modules afresh so hydration runs against the document it set up.
async function loadConfigStore() {
  return (await import("./config-store")).useConfigStore;
}

const stored = (key: string) =>
  JSON.parse(localStorage.getItem(key) ?? "null") as { state: Record<string, unknown>; version: number };

beforeEach(() => {
  vi.resetModules();
});

describe("settings store", () => {
  it("starts from the defaults", async () => {
    const s = (await loadConfigStore()).getState();
    expect(s).toMatchObject({
      submitKey: "Enter",
      fontSize: 14,
      theme: "light",
      tightBorder: true,
      sidebarWidth: 300,
      models: [],
      AIModelSettings: { historyMessageCount: 4, sendMemory: true },
    });
  });

  it("migrates a 3.8 document to the two global settings and rewrites it as 3.9 at once", async () => {
    localStorage.setItem(
      "app-config",
      JSON.stringify({
        state: { fontSize: 18, models: null, AIModelSettings: { historyMessageCount: 8, max_tokens: 500 } },
        version: 3.8,
      }),
    );
    const s = (await loadConfigStore()).getState();
    expect(s.AIModelSettings).toEqual({ historyMessageCount: 8, sendMemory: true });
    expect(s.fontSize).toBe(18);
    expect(s.models).toEqual([]);
    expect(stored("app-config").version).toBe(3.9);
    expect(stored("app-config").state.AIModelSettings).toEqual({ historyMessageCount: 8, sendMemory: true });
  });

  it("merges a 3.9 document at the top level only", async () => {
    localStorage.setItem(
      "app-config",
      JSON.stringify({ state: { theme: "dark", AIModelSettings: { historyMessageCount: 2 } }, version: 3.9 }),
    );
    const s = (await loadConfigStore()).getState();
    expect(s.theme).toBe("dark");
    expect(s.hideBuiltinModes).toBe(false);
    expect(s.AIModelSettings).toEqual({ historyMessageCount: 2 });
  });

  it.each([
    ["models that are not a list", { models: "gpt" }],
    ["custom models that are not text", { customModels: ["x"] }],
    ["model settings that are not a record", { AIModelSettings: 4 }],
    ["models holding something that is no model", { models: [null, { name: "kept", available: true }, { name: 3 }] }],
    ["a theme and a font size of the wrong type", { fontSize: "big", submitKey: 1, theme: "dark" }],
  ])(
    "drops only what does not fit in a document with %s; the rest is kept and the readers work",
    async (_label, state) => {
      const text = JSON.stringify({ state: { theme: "dark", sidebarWidth: 420, ...state }, version: 3.9 });
      localStorage.setItem("app-config", text);
      const s = (await loadConfigStore()).getState();
      expect(s.theme).toBe("dark");
      expect(s.sidebarWidth).toBe(420);
      expect(s.fontSize).toBe(14);
      expect(s.submitKey).toBe("Enter");
      expect(s.AIModelSettings).toEqual({ historyMessageCount: 4, sendMemory: true });
      expect(s.allModels().map((m) => m.name)).toEqual(
        Array.isArray((state as { models?: unknown }).models) ? ["kept"] : [],
      );
      expect(localStorage.getItem("app-config")).toBe(text);
      expect(localStorage.getItem("app-config-backup")).not.toBeNull();
    },
  );

  it.each([
    [1_000_000, 40],
    [0, 12],
    [-5, 12],
    [17.6, 18],
  ])(
    "brings a stored font size of %s into the slider's range, as %s, keeping the original aside",
    async (size, shown) => {
      localStorage.setItem("app-config", JSON.stringify({ state: { fontSize: size, theme: "dark" }, version: 3.9 }));
      const s = (await loadConfigStore()).getState();
      expect(s.fontSize).toBe(shown);
      expect(s.theme).toBe("dark");
      expect(localStorage.getItem("app-config-backup")).toContain(String(size));
    },
  );

  it("takes a font size within the range as it is", async () => {
    const text = JSON.stringify({ state: { fontSize: 40 }, version: 3.9 });
    localStorage.setItem("app-config", text);
    expect((await loadConfigStore()).getState().fontSize).toBe(40);
    expect(localStorage.getItem("app-config-backup")).toBeNull();
  });

  it.each([
    [
      "an API key that is an object",
      "access-control",
      { APIToken: { key: 1 }, aiServiceUrl: "kept" },
      { APIToken: "", aiServiceUrl: "kept" },
    ],
    ["usage figures that are text", "chat-update", { used: "3", subscription: 5 }, { used: 0, subscription: 5 }],
  ])("keeps the rest of a document with %s", async (_label, key, state, expected) => {
    localStorage.setItem(key, JSON.stringify({ state, version: 1 }));
    const store =
      key === "access-control"
        ? (await import("./access-store")).useAccessControlStore
        : (await import("./usage-store")).useUsageStore;
    expect(store.getState()).toMatchObject(expected);
  });

  it("merges models by name and lists custom models after them", async () => {
    const store = await loadConfigStore();
    store.setState({
      models: [
        { name: "a", available: false },
        { name: "b", available: false },
      ],
    });
    store.getState().mergeModels([]);
    store.getState().mergeModels(null);
    expect(store.getState().models).toHaveLength(2);
    store.getState().mergeModels([
      { name: "a", available: false },
      { name: "c", available: false },
    ]);
    expect(store.getState().models).toEqual([
      { name: "a", available: true },
      { name: "b", available: false },
      { name: "c", available: true },
    ]);
    store.setState({ customModels: "x,, y," });
    expect(store.getState().allModels().slice(3)).toEqual([
      { name: "x", available: true },
      { name: " y", available: true },
    ]);
  });

  it("reset brings back every default and update keeps the operations working", async () => {
    const store = await loadConfigStore();
    store.getState().update((c) => {
      c.fontSize = 20;
      c.AIModelSettings.max_tokens = 900;
    });
    expect(store.getState().fontSize).toBe(20);
    expect(store.getState().lastUpdateTime).toBeGreaterThan(0);
    store.getState().reset();
    expect(store.getState().fontSize).toBe(14);
    expect(store.getState().AIModelSettings).toEqual({ historyMessageCount: 4, sendMemory: true });
  });
});

describe("access store", () => {
  it("ignores a document of another version until its first write", async () => {
    const text = JSON.stringify({ state: { APIToken: "old-key" }, version: 2 });
    localStorage.setItem("access-control", text);
    const store = (await import("./access-store")).useAccessControlStore;
    expect(store.getState().APIToken).toBe("");
    expect(localStorage.getItem("access-control")).toBe(text);
    store.getState().updateToken("  new-key  ");
    expect(stored("access-control")).toMatchObject({ state: { APIToken: "new-key" }, version: 1 });
    expect(store.getState().isAuthorized()).toBe(false);
  });
});

describe("usage store", () => {
  it("asks the service once per minute unless forced", async () => {
    const { serviceClient } = await import("../service/client");
    const usage = vi.spyOn(serviceClient.llm, "usage").mockResolvedValue({ used: 3, total: 10 });
    const store = (await import("./usage-store")).useUsageStore;
    await store.getState().updateUsage();
    await store.getState().updateUsage();
    expect(usage).toHaveBeenCalledTimes(1);
    expect(store.getState()).toMatchObject({ used: 3, subscription: 10 });
    await store.getState().updateUsage(true);
    expect(usage).toHaveBeenCalledTimes(2);
  });

  it("keeps the figures when the request fails", async () => {
    const { serviceClient } = await import("../service/client");
    vi.spyOn(serviceClient.llm, "usage").mockRejectedValue(new Error("offline"));
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    const store = (await import("./usage-store")).useUsageStore;
    store.setState({ used: 1, subscription: 2 });
    await store.getState().updateUsage(true);
    expect(store.getState()).toMatchObject({ used: 1, subscription: 2 });
    expect(error).toHaveBeenCalledWith("offline");
  });
});
