import { beforeEach, describe, expect, it, vi } from "vitest";

// Each case loads the store afresh, so it rehydrates from the document the case stored.
async function load() {
  const store = await import("./prompt-store");
  const index = await import("./prompt-search-index");
  return { store: store.usePromptStore, index: index.promptSearchIndex };
}

const KEY = "prompt-store";
const stored = () =>
  JSON.parse(localStorage.getItem(KEY) ?? "null") as { state: Record<string, unknown>; version: number };
const storeDocument = (state: unknown, version: unknown = 3) =>
  localStorage.setItem(KEY, JSON.stringify({ state, version }));
const titles = (list: { title: string }[]) => list.map((p) => p.title);
const prompt = (id: string, title: string, extra: object = {}) => ({
  id,
  title,
  content: `${title} text`,
  isUser: true,
  ...extra,
});

beforeEach(() => {
  vi.resetModules();
});

describe("prompt store operations", () => {
  it("add gives a fresh id, marks the prompt the user's and writes version 3", async () => {
    const { store } = await load();
    const id = store.getState().add({ id: "mine", title: "Greeting", content: "Say hi", isUser: false });
    expect(id).toMatch(/^[A-Za-z0-9_-]{21}$/);
    expect(store.getState().get(id)).toEqual({ id, title: "Greeting", content: "Say hi", isUser: true });
    expect(store.getState().get("mine")).toBeUndefined();
    expect(stored()).toEqual({
      state: {
        counter: 0,
        prompts: { [id]: { id, title: "Greeting", content: "Say hi", isUser: true } },
        lastUpdateTime: 0,
      },
      version: 3,
    });
  });

  it("get answers nothing for ids that are not stored, also names of object members", async () => {
    const { store } = await load();
    for (const id of ["nope", "constructor", "toString", "__proto__"]) expect(store.getState().get(id)).toBeUndefined();
  });

  it("remove deletes the entry and any entry carrying that id, and counts up", async () => {
    storeDocument({ counter: 2, prompts: { a: prompt("a", "one"), b: prompt("b", "two"), c: prompt("c", "three") } });
    const { store } = await load();
    store.getState().remove("b");
    store.getState().remove("missing");
    expect(titles(store.getState().getUserPrompts())).toEqual(["one", "three"]);
    expect(stored().state.counter).toBe(4);
  });

  it("edits and deletes a prompt stored under the id __proto__ as an ordinary entry", async () => {
    localStorage.setItem(
      KEY,
      `{"state":{"counter":0,"prompts":{"a":${JSON.stringify(prompt("a", "one"))},"__proto__":${JSON.stringify(prompt("__proto__", "odd"))}}},"version":3}`,
    );
    const { store } = await load();
    store.getState().updatePrompt("__proto__", (p) => {
      p.title = "odd, edited";
    });
    store.getState().updatePrompt("a", (p) => {
      p.title = "one, edited";
    });
    const prompts = store.getState().prompts;
    expect(Object.getPrototypeOf(prompts)).toBe(Object.prototype);
    expect(titles(store.getState().getUserPrompts())).toEqual(["one, edited", "odd, edited"]);
    store.getState().remove("__proto__");
    expect(Object.getPrototypeOf(store.getState().prompts)).toBe(Object.prototype);
    expect(titles(store.getState().getUserPrompts())).toEqual(["one, edited"]);
    expect(Object.keys(stored().state.prompts as object)).toEqual(["a"]);
  });

  it("updatePrompt stores the edit under the same id and leaves others untouched", async () => {
    const { store } = await load();
    const a = store.getState().add({ title: "A", content: "a" });
    const b = store.getState().add({ title: "B", content: "b" });
    store.getState().updatePrompt(a, (p) => {
      p.title = "A2";
    });
    store.getState().updatePrompt("gone", (p) => {
      p.title = "never";
    });
    expect(store.getState().getUserPrompts()).toEqual([
      { id: a, title: "A2", content: "a", isUser: true },
      { id: b, title: "B", content: "b", isUser: true },
    ]);
    expect((stored().state.prompts as Record<string, { title: string }>)[a].title).toBe("A2");
  });
});

describe("prompt store rehydration", () => {
  it.each([
    {
      name: "a good document",
      state: { counter: 3, prompts: { a: prompt("a", "one") } },
      version: 3,
      titles: ["one"],
      counter: 3,
    },
    {
      name: "a document of version 2",
      state: { counter: 1, prompts: { a: prompt("a", "one") } },
      version: 2,
      titles: ["one"],
      counter: 1,
    },
    {
      name: "a document of version 4",
      state: { prompts: { a: prompt("a", "one") } },
      version: 4,
      titles: ["one"],
      counter: 0,
    },
    { name: "prompts that are text", state: { counter: 1, prompts: "oops" }, version: 3, titles: [], counter: 1 },
    { name: "prompts that are null", state: { prompts: null }, version: 3, titles: [], counter: 0 },
    {
      name: "prompts as a list",
      state: { prompts: [prompt("a", "one"), { title: "no id", content: "x" }, 7] },
      version: 3,
      titles: ["one", "no id"],
      counter: 0,
    },
    {
      name: "damaged entries among good ones",
      state: {
        counter: "5",
        prompts: {
          a: prompt("a", "one"),
          b: { id: "b", title: 42, content: "x" },
          c: null,
          d: { id: "d", title: "four" },
          e: prompt("e", "five", { isUser: "yes" }),
          f: prompt("a", "duplicate of a"),
        },
      },
      version: 3,
      titles: ["one", "five"],
      counter: 0,
    },
    { name: "a state that is a list", state: [prompt("a", "one")], version: 3, titles: [], counter: 0 },
    {
      name: "a document of another version with damaged prompts",
      state: { prompts: { a: 1, b: prompt("b", "two") } },
      version: 1,
      titles: ["two"],
      counter: 0,
    },
  ])("keeps the well-formed prompts of $name", async ({ state, version, titles: expected, counter }) => {
    storeDocument(state, version);
    const { store, index } = await load();
    const prompts = store.getState().getUserPrompts();
    expect(titles(prompts)).toEqual(expected);
    expect(store.getState().counter).toBe(counter);
    for (const p of prompts) {
      expect(p).toEqual({
        id: expect.any(String),
        title: expect.any(String),
        content: expect.any(String),
        isUser: expect.any(Boolean),
      });
      // Every kept prompt can be read back, found, edited and deleted.
      expect(store.getState().get(p.id)).toBe(p);
      expect(index.search(p.title).map((hit) => hit.id)).toContain(p.id);
    }
    store.getState().add({ title: "new", content: "n" });
    expect(store.getState().counter).toBe(counter);
  });

  it.each([
    ["text that is not JSON", "{not json"],
    ["a document that is a number", "5"],
    ["a document without state", JSON.stringify({ version: 3 })],
  ])("starts empty from %s", async (_name, text) => {
    localStorage.setItem(KEY, text);
    const { store } = await load();
    expect(store.getState().getUserPrompts()).toEqual([]);
    expect(store.getState().counter).toBe(0);
  });

  it("rewrites a document of another version at once as version 3", async () => {
    storeDocument({ counter: 2, prompts: { a: prompt("a", "one") } }, 2);
    await load();
    expect(stored().version).toBe(3);
    expect(stored().state.prompts).toEqual({ a: prompt("a", "one") });
  });

  it("leaves a good document of this version as it was until the first change", async () => {
    const text = JSON.stringify({
      state: { counter: 1, prompts: { a: prompt("a", "one") }, lastUpdateTime: 0 },
      version: 3,
    });
    localStorage.setItem(KEY, text);
    await load();
    expect(localStorage.getItem(KEY)).toBe(text);
  });
});

describe("prompt search index", () => {
  it("finds a prompt by a misspelt title, best match first", async () => {
    const { store, index } = await load();
    store.getState().add({ title: "Translate to French", content: "x" });
    store.getState().add({ title: "Summarize an article", content: "y" });
    store.getState().add({ title: "Write a poem", content: "z" });
    expect(titles(index.search("Sumarise")).at(0)).toBe("Summarize an article");
    expect(titles(index.search("transalte"))[0]).toBe("Translate to French");
    expect(index.search("qqqqqqqqqq")).toEqual([]);
  });

  it("follows adds, edits and deletes", async () => {
    const { store, index } = await load();
    const id = store.getState().add({ title: "Empty Prompt", content: "Empty Prompt Content" });
    expect(index.search("Empty").map((p) => p.id)).toEqual([id]);
    store.getState().updatePrompt(id, (p) => {
      p.title = "Kitchen recipes";
    });
    expect(titles(index.search("Kitchen"))).toEqual(["Kitchen recipes"]);
    expect(index.search("Empty Prompt")).toEqual([]);
    store.getState().remove(id);
    expect(index.search("Kitchen")).toEqual([]);
  });

  it("holds the stored prompts right after loading, without any edit", async () => {
    storeDocument({ counter: 0, prompts: { a: prompt("a", "Grocery list"), b: prompt("b", "Meeting notes") } });
    const { index } = await load();
    expect(index.ready).toBe(true);
    expect(titles(index.search("grocrey"))).toEqual(["Grocery list"]);
    // A second init changes nothing.
    index.init([prompt("x", "Grocery built-in", { isUser: false })], []);
    expect(titles(index.search("grocery"))).toEqual(["Grocery list"]);
  });
});
