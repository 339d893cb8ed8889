// Every persisted document, read with one damaged entry among sound ones.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

interface Store {
  getState: () => object;
  setState: (partial: { lastUpdateTime: number }) => void;
}

const modeId = (c: string) => c.repeat(21);
const goodSession = {
  id: "s1",
  topic: "kept",
  messages: [{ id: "m1", role: "user", content: "hi", time: "" }],
  mode: { id: "Fastest AI" },
};
const goodPrompt = { id: "p1", title: "Kept prompt", content: "text", isUser: true };
const goodMode = {
  name: "Kept mode",
  avatar: "1f600",
  context: [],
  useGlobalConfig: true,
  AIModelSettings: { historyMessageCount: 4 },
  lang: "en",
  id: modeId("a"),
};

type Case = {
  label: string;
  key: string;
  version: number;
  state: Record<string, unknown>;
  damaged: unknown;
  load: () => Promise<Store>;
  kept: (state: Record<string, unknown>) => unknown;
  expected: unknown;
};

const config = async () => (await import("../engine/stores/config-store")).useConfigStore as unknown as Store;
const sessions = async () => (await import("../engine/session/session-state")).useSessionStore as unknown as Store;
const modes = async () => (await import("../modes/page/mode-store")).useModeStore as unknown as Store;
const prompts = async () =>
  (await import("../settings/prompt-library/prompt-store")).usePromptStore as unknown as Store;
const names = (list: unknown) => (list as { name: string }[]).map((m) => m.name);
const titles = (map: unknown) => Object.values(map as Record<string, { title: string }>).map((p) => p.title);

const cases: Case[] = [
  {
    label: "a model that is no model in the settings",
    key: "app-config",
    version: 3.9,
    state: {
      theme: "dark",
      models: [
        { name: "kept", available: true },
        { name: 3, available: true },
      ],
    },
    damaged: { name: 3, available: true },
    load: config,
    kept: (s) => [s.theme, names(s.models)],
    expected: ["dark", ["kept"]],
  },
  {
    label: "an API key that is no text",
    key: "access-control",
    version: 1,
    state: { APIToken: { key: 1 }, aiServiceUrl: "http://kept" },
    damaged: { key: 1 },
    load: async () => (await import("../engine/stores/access-store")).useAccessControlStore as unknown as Store,
    kept: (s) => [s.APIToken, s.aiServiceUrl],
    expected: ["", "http://kept"],
  },
  {
    label: "usage figures given as text",
    key: "chat-update",
    version: 1,
    state: { used: "3", subscription: 5 },
    damaged: "3",
    load: async () => (await import("../engine/stores/usage-store")).useUsageStore as unknown as Store,
    kept: (s) => [s.used, s.subscription],
    expected: [0, 5],
  },
  {
    label: "a session without messages",
    key: "chat-store",
    version: 3.1,
    state: { sessions: [goodSession, { id: "s2", topic: "broken" }], activeSessionIndex: 0 },
    damaged: { id: "s2", topic: "broken" },
    load: sessions,
    kept: (s) => (s.sessions as { topic: string }[]).map((x) => x.topic),
    expected: ["kept"],
  },
  {
    label: "a mode that is no record",
    key: "mode-store",
    version: 3.1,
    state: { modes: { [goodMode.id]: goodMode, [modeId("b")]: "not a mode" } },
    damaged: "not a mode",
    load: modes,
    kept: (s) => names(Object.values(s.modes as object)),
    expected: ["Kept mode"],
  },
  {
    label: "a mode stored under a key that is no mode id",
    key: "mode-store",
    version: 3.1,
    state: { modes: { [goodMode.id]: goodMode, constructor: { ...goodMode, id: "constructor", name: "Impostor" } } },
    damaged: { ...goodMode, id: "constructor", name: "Impostor" },
    load: modes,
    kept: (s) => names(Object.values(s.modes as object)),
    expected: ["Kept mode"],
  },
  {
    label: "a prompt with a numeric title",
    key: "prompt-store",
    version: 3,
    state: { counter: 2, prompts: { p1: goodPrompt, p2: { id: "p2", title: 42, content: "x", isUser: true } } },
    damaged: { id: "p2", title: 42, content: "x", isUser: true },
    load: prompts,
    kept: (s) => [s.counter, titles(s.prompts)],
    expected: [2, ["Kept prompt"]],
  },
  {
    label: "a second prompt entry with the same id",
    key: "prompt-store",
    version: 3,
    state: { counter: 0, prompts: { p1: goodPrompt, p9: { ...goodPrompt, title: "Twin" } } },
    damaged: { ...goodPrompt, title: "Twin" },
    load: prompts,
    kept: (s) => titles(s.prompts),
    expected: ["Kept prompt"],
  },
  {
    label: "a prompt list of another version with an entry that is no prompt",
    key: "prompt-store",
    version: 2,
    state: { counter: 1, prompts: { p1: goodPrompt, p2: 7 } },
    damaged: 7,
    load: prompts,
    kept: (s) => [s.counter, titles(s.prompts)],
    expected: [1, ["Kept prompt"]],
  },
];

const backupOf = (key: string) =>
  JSON.parse(localStorage.getItem(`${key}-backup`) ?? "[]") as { reason: string; rejected?: unknown[] }[];

beforeEach(() => {
  localStorage.clear();
  vi.resetModules();
});
afterEach(() => vi.restoreAllMocks());

describe("a stored document with one damaged entry", () => {
  it.each(cases)("$key, $label: the damaged entry costs only itself and lands in the backup", async (c) => {
    localStorage.setItem(c.key, JSON.stringify({ state: c.state, version: c.version }));
    const writes: string[] = [];
    const setItem = Storage.prototype.setItem;
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(function (this: Storage, key: string, value: string) {
      writes.push(key);
      setItem.call(this, key, value);
    });
    const store = await c.load();
    expect(c.kept(store.getState() as Record<string, unknown>)).toEqual(c.expected);
    const backup = backupOf(c.key);
    expect(backup.map((b) => b.reason)).toEqual(["repaired"]);
    expect(backup[0].rejected).toContainEqual(c.damaged);

    // The next write leaves the damage out; the backup was written before the document was.
    store.setState({ lastUpdateTime: 1 });
    expect(writes.indexOf(`${c.key}-backup`)).toBeGreaterThanOrEqual(0);
    expect(writes.indexOf(`${c.key}-backup`)).toBeLessThan(writes.indexOf(c.key));
    vi.resetModules();
    const reloaded = await c.load();
    expect(c.kept(reloaded.getState() as Record<string, unknown>)).toEqual(c.expected);
    expect(backupOf(c.key)).toHaveLength(1);
  });

  it.each([
    [
      "app-config",
      3.9,
      { AIModelSettings: { historyMessageCount: 4, sendMemory: true, compressMessageLengthThreshold: null } },
      config,
    ],
    [
      "mode-store",
      3.1,
      {
        modes: {
          [goodMode.id]: {
            ...goodMode,
            AIModelSettings: { historyMessageCount: 4, compressMessageLengthThreshold: null },
          },
        },
      },
      modes,
    ],
    [
      "chat-store",
      3.1,
      {
        sessions: [
          { ...goodSession, mode: { id: "Fastest AI", AIModelSettings: { compressMessageLengthThreshold: null } } },
        ],
        activeSessionIndex: 0,
      },
      sessions,
    ],
  ] as const)("%s: an emptied compression threshold (null) is no damage", async (key, version, state, load) => {
    const text = JSON.stringify({ state, version });
    localStorage.setItem(key, text);
    await load();
    expect(localStorage.getItem(`${key}-backup`)).toBeNull();
    expect(localStorage.getItem(key)).toBe(text);
  });
});
