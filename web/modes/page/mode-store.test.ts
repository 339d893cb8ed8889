import { beforeEach, describe, expect, it, vi } from "vitest";

// Each case loads the store afresh, so it reads the document the case stored.
async function load() {
  const store = (await import("./mode-store")).useModeStore;
  const config = (await import("../../engine/stores/config-store")).useConfigStore;
  return { store, config };
}

const ID = /^[A-Za-z0-9_-]{21}$/;
const storedDoc = () =>
  JSON.parse(localStorage.getItem("mode-store") ?? "null") as {
    state: { modes: Record<string, unknown> };
    version: number;
  } | null;
const keep = (id: string, fields: Record<string, unknown> = {}) => ({ id, name: `mode ${id.slice(0, 3)}`, ...fields });
const idOf = (c: string) => c.repeat(21);

beforeEach(() => {
  vi.resetModules();
  localStorage.clear();
});

describe("the mode store", () => {
  it("makes a new mode from the defaults, whatever id the fields carry", async () => {
    const { store, config } = await load();
    config.setState({ AIModelSettings: { historyMessageCount: 6, sendMemory: true } });
    const mode = store.getState().create({ id: "mine", name: "Poet" });
    expect(mode).toEqual({
      id: expect.stringMatching(ID),
      name: "Poet",
      avatar: "gpt-bot",
      context: [],
      useGlobalConfig: true,
      AIModelSettings: { historyMessageCount: 6, sendMemory: true },
      lang: "en",
    });
    expect(mode.id).not.toBe("mine");
    expect(store.getState().create().name).toBe("New Conversation");
    // The settings are a copy: changing the global ones later leaves the mode as made.
    config.getState().update((c) => {
      c.AIModelSettings.historyMessageCount = 9;
    });
    expect(store.getState().get(mode.id)?.AIModelSettings?.historyMessageCount).toBe(6);
    expect(storedDoc()?.version).toBe(3.1);
    expect(Object.keys(storedDoc()!.state.modes)).toHaveLength(2);
  });

  it("updates, deletes and finds only stored user modes", async () => {
    const { store } = await load();
    const { id } = store.getState().create({ name: "A" });
    store.getState().updateMode(id, (m) => {
      m.name = "B";
    });
    expect(store.getState().get(id)?.name).toBe("B");
    const before = store.getState().modes;
    store.getState().updateMode("Writer", (m) => {
      m.name = "changed";
    });
    store.getState().updateMode("constructor", (m) => {
      m.name = "changed";
    });
    expect(store.getState().modes).toBe(before);
    expect(store.getState().get("")).toBeUndefined();
    expect(store.getState().get("constructor")).toBeUndefined();
    expect(store.getState().get("toString")).toBeUndefined();
    store.getState().delete(id);
    expect(store.getState().get(id)).toBeUndefined();
  });

  it("adds a whole list in one write", async () => {
    const { store } = await load();
    const writes = vi.spyOn(Storage.prototype, "setItem");
    const added = store.getState().createMany(Array.from({ length: 50 }, (_, i) => ({ name: `m${i}` })));
    expect(writes.mock.calls.filter(([key]) => key === "mode-store")).toHaveLength(1);
    expect(new Set(added.map((m) => m.id)).size).toBe(50);
    expect(
      store
        .getState()
        .getAll()
        .slice(0, 50)
        .map((m) => m.name),
    ).toEqual(added.map((m) => m.name));
  });

  it("lists user modes first, then the built-ins with merged settings unless they are hidden", async () => {
    const { store, config } = await load();
    const { builtinModes } = await import("../registry/mode-registry");
    config.setState({ AIModelSettings: { historyMessageCount: 6, sendMemory: true, max_tokens: 900 } });
    const first = store.getState().create({ name: "first" });
    const second = store.getState().create({ name: "second" });
    const all = store.getState().getAll();
    expect(all).toHaveLength(37);
    expect(all.slice(0, 2).map((m) => m.id)).toEqual([first.id, second.id]);
    expect(all.slice(2).map((m) => m.id)).toEqual(builtinModes.map((m) => m.id));
    const writer = all.find((m) => m.id === "Writer")!;
    expect(writer.AIModelSettings).toEqual({ historyMessageCount: 1, sendMemory: true, max_tokens: 900 });
    expect(all.find((m) => m.id === "Find action items")!.AIModelSettings).toEqual({
      historyMessageCount: 6,
      sendMemory: true,
      max_tokens: 900,
    });
    // The registry's own entries are never changed.
    expect(builtinModes.find((m) => m.id === "Writer")!.AIModelSettings).toEqual({
      historyMessageCount: 1,
      sendMemory: true,
    });
    config.setState({ hideBuiltinModes: true });
    expect(
      store
        .getState()
        .getAll()
        .map((m) => m.id),
    ).toEqual([first.id, second.id]);
  });
});

describe("reading the stored document", () => {
  const hostile = {
    [idOf("a")]: keep(idOf("a"), {
      avatar: "1f600",
      lang: "cn",
      context: [{ id: "s-0", role: "user", content: "hi" }],
    }),
    [idOf("b")]: keep(idOf("b"), { avatar: "constructor", onActivate: "x", builtin: true, context: "oops" }),
    [idOf("c")]: "not a mode",
    constructor: keep("constructor"),
    short: keep("short"),
    [idOf("d")]: keep(idOf("d"), { name: { evil: true }, AIModelSettings: { max_tokens: 1e9, temperature: "hot" } }),
  };

  it.each([
    ["this version", 3.1],
    ["another version, through the migration", 2],
  ])("keeps what is well formed of a damaged document of %s", async (_label, version) => {
    // An own "__proto__" member, as JSON.parse makes it from a stored text.
    const modesText = JSON.stringify(hostile).replace(/^\{/, `{"__proto__":${JSON.stringify(keep("__proto__"))},`);
    localStorage.setItem("mode-store", `{"state":{"modes":${modesText}},"version":${version}}`);
    const { store } = await load();
    const modes = store.getState().modes;
    expect(Object.keys(modes)).toEqual([idOf("a"), idOf("b"), idOf("d")]);
    expect(modes[idOf("a")]).toEqual(hostile[idOf("a")]);
    expect(modes[idOf("b")]).toEqual({ id: idOf("b"), name: "mode bbb" });
    expect(modes[idOf("d")]).toEqual({ id: idOf("d"), AIModelSettings: { max_tokens: 100000 } });
    // What was dropped or mended is kept aside; the cleaned document replaces the damaged one
    // (a migrated one at once, one of this version at its next write).
    const backup = JSON.parse(localStorage.getItem("mode-store-backup") ?? "[]") as { rejected: unknown[] }[];
    expect(backup.flatMap((b) => b.rejected)).toEqual(
      expect.arrayContaining(["not a mode", hostile.constructor, hostile[idOf("b")], { evil: true }, 1e9, "hot"]),
    );
    if (version === 3.1) store.getState().updateMode(idOf("a"), () => {});
    expect(Object.keys(storedDoc()!.state.modes)).toEqual([idOf("a"), idOf("b"), idOf("d")]);
    expect(storedDoc()!.version).toBe(3.1);
  });

  it.each([
    ["modes as a list", '{"state":{"modes":[1,2]},"version":3.1}'],
    ["modes as text", '{"state":{"modes":"x"},"version":3.1}'],
    ["modes as null", '{"state":{"modes":null},"version":3.1}'],
    ["a state that is a list", '{"state":[],"version":3.1}'],
    ["text that is not JSON", "{state"],
  ])("starts empty from %s", async (_label, text) => {
    localStorage.setItem("mode-store", text);
    const { store } = await load();
    expect(store.getState().modes).toEqual({});
    expect(store.getState().getAll()).toHaveLength(35);
  });

  it("leaves a clean document of this version unwritten", async () => {
    {
      const { store } = await load();
      store.getState().create({ name: "A", context: [{ id: "s", role: "user", content: "x" }] });
      store.getState().create({ name: "B" });
    }
    const text = localStorage.getItem("mode-store");
    vi.resetModules();
    const writes = vi.spyOn(Storage.prototype, "setItem");
    const { store } = await load();
    expect(Object.values(store.getState().modes).map((m) => m.name)).toEqual(["A", "B"]);
    expect(writes.mock.calls.filter(([key]) => key === "mode-store")).toHaveLength(0);
    expect(localStorage.getItem("mode-store")).toBe(text);
  });
});
