import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { GREETING_TEXT, REFERENCE_TAG } from "../../engine/records";
import { defaultMode } from "../../engine/session/session-state";
import { getCurrentSession } from "../../engine/session/session-reads";
import { activateMode } from "../../engine/session/session-lifecycle";
import { messages, putSessions, session } from "../../test/session-fixtures";
import { builtinModes, ModeRegistry, modeRegistry, registerBuiltinModes } from "./mode-registry";
import { makeSystemPromptMode } from "./system-prompt-mode";

vi.mock("../../shared/ui/toast", () => ({ toast: vi.fn() }));

const current = () => getCurrentSession()!;

beforeEach(async () => {
  putSessions([session({ messages: messages(10) })]);
  registerBuiltinModes();
  // The seeding built-ins get their seed texts from a chunk of their own.
  await vi.dynamicImportSettled();
});
afterEach(() => vi.useRealTimers());

describe("registering the built-in modes", () => {
  it("registers 35 modes once, in order, as the same objects the registry holds", () => {
    const first = registerBuiltinModes();
    expect(registerBuiltinModes()).toBe(first);
    expect(builtinModes).toHaveLength(35);
    expect(builtinModes.map((m) => m.id)).toEqual([
      "文搜图",
      "文案写手",
      "机器学习",
      "后勤工作",
      "职业顾问",
      "英专写手",
      "语言检测器",
      "小红书写手",
      "简历写手",
      "心理医生",
      "创业点子",
      "互联网写手",
      "心灵导师",
      "Fastest AI",
      "Fast AI (with memory)",
      "Powerful AI",
      "AI for long text",
      "Find action items",
      "Brainstorm",
      "Info organizer",
      "Data processor",
      "Citation",
      "Array to table",
      "Parse event (AI)",
      "Parse event (rule based)",
      "Writer",
      "Startup application",
      "Founder's video",
      "GitHub Copilot",
      "Expert coder",
      "Python script writer",
      "Prompt Engineer",
      "Prompt Improvement",
      "零和计分（麻将，扑克等）Zero-sum Points",
      "标准计分（记账）Standard Points",
    ]);
    for (const mode of builtinModes) {
      expect(mode.builtin).toBe(true);
      expect(mode.name).toBeUndefined();
      expect(modeRegistry.get(mode.id)).toBe(mode);
    }
    expect(builtinModes.filter((m) => !m.avatar)).toHaveLength(17);
  });

  // The kind of each mode shows in which hooks it carries.
  const kinds: Record<string, string[]> = {
    context: [
      "文搜图",
      "心灵导师",
      "GitHub Copilot",
      "Expert coder",
      "Python script writer",
      "Prompt Engineer",
      "Prompt Improvement",
    ],
    greet: ["Fastest AI", "Fast AI (with memory)", "Powerful AI", "AI for long text"],
    ask: ["Find action items", "Brainstorm", "Info organizer", "Data processor", "Array to table", "Parse event (AI)"],
    system: ["Citation", "Startup application", "Founder's video"],
    local: ["Parse event (rule based)"],
    game: ["零和计分（麻将，扑克等）Zero-sum Points", "标准计分（记账）Standard Points"],
  };
  it.each(Object.entries(kinds))("%s modes carry the hooks of their kind", (kind, ids) => {
    registerBuiltinModes();
    for (const id of ids) {
      const mode = modeRegistry.get(id)!;
      const hooks = [Boolean(mode.context), Boolean(mode.onActivate), Boolean(mode.onNewMessage)];
      const expected = {
        context: [true, false, false],
        greet: [false, true, false],
        ask: [false, true, false],
        system: [true, true, false],
        local: [false, true, true],
        game: [false, true, true],
      }[kind];
      expect([id, hooks]).toEqual([id, expected]);
    }
  });

  it.each([
    ["文搜图", 32, true],
    ["英专写手", 4, false],
    ["Parse event (AI)", 10, false],
    ["Citation", 4, true],
    ["Fastest AI", 4, false],
    ["Find action items", undefined, undefined],
    ["Expert coder", undefined, undefined],
  ])("%s stores its own window %s and memory %s", (id, count, memory) => {
    registerBuiltinModes();
    const settings = modeRegistry.get(id)!.AIModelSettings;
    expect([settings?.historyMessageCount, settings?.sendMemory]).toEqual([count, memory]);
  });
});

describe("the 35 built-in modes, row by row", () => {
  const cn = "cn";
  const en = "en";
  const seq = (prefix: string, n: number) => Array.from({ length: n }, (_, i) => `${prefix}-${i}`);
  // id, avatar, language, own window and memory, seed ids ("made" for one seed made at load)
  type Row = [
    string,
    string | undefined,
    string | undefined,
    number | undefined,
    boolean | undefined,
    string[] | "made" | undefined,
  ];
  const rows: Row[] = [
    ["文搜图", "1f5bc-fe0f", cn, 32, true, seq("text-to-pic", 4)],
    ["文案写手", "1f638", cn, 4, true, ["writer-0"]],
    ["机器学习", "1f978", cn, 4, true, ["ml-0"]],
    ["后勤工作", "1f69b", cn, 4, true, ["work-0"]],
    ["职业顾问", "1f469-200d-1f4bc", cn, 4, true, ["cons-0"]],
    ["英专写手", "1f9d1-200d-1f3eb", cn, 4, false, ["trans-0"]],
    ["语言检测器", "1f4da", cn, 4, false, ["lang-0"]],
    ["小红书写手", "1f4d5", cn, 2, false, ["red-book-0"]],
    ["简历写手", "1f4d1", cn, 4, true, ["cv-0", "cv-1"]],
    ["心理医生", "1f469-200d-2695-fe0f", cn, 4, true, ["doctor-0"]],
    ["创业点子", "1f4b8", cn, 4, false, ["idea-0", "idea-1"]],
    ["互联网写手", "270d-fe0f", cn, 4, false, ["net-0", "net-1"]],
    ["心灵导师", "1f63e", cn, 4, false, seq("mentor", 6)],
    ["Fastest AI", undefined, undefined, 4, false, undefined],
    ["Fast AI (with memory)", undefined, undefined, 4, true, undefined],
    ["Powerful AI", undefined, undefined, 4, true, undefined],
    ["AI for long text", undefined, undefined, 4, true, undefined],
    ["Find action items", undefined, undefined, undefined, undefined, undefined],
    ["Brainstorm", undefined, undefined, 4, true, undefined],
    ["Info organizer", undefined, undefined, 4, true, undefined],
    ["Data processor", undefined, undefined, undefined, undefined, undefined],
    ["Citation", undefined, undefined, 4, true, "made"],
    ["Array to table", undefined, undefined, undefined, undefined, undefined],
    ["Parse event (AI)", undefined, undefined, 10, false, undefined],
    ["Parse event (rule based)", undefined, undefined, undefined, undefined, undefined],
    ["Writer", "1f47e", en, 1, true, ["writer-instruction"]],
    ["Startup application", undefined, undefined, 4, true, "made"],
    ["Founder's video", undefined, undefined, 4, true, "made"],
    ["GitHub Copilot", "1f47e", en, 4, true, ["Copilot-0"]],
    ["Expert coder", "2328-fe0f", undefined, undefined, undefined, ["can-0"]],
    ["Python script writer", undefined, undefined, undefined, undefined, ["script-0"]],
    ["Prompt Engineer", "1f60e", en, 4, true, ["expert-0", "expert-1"]],
    ["Prompt Improvement", "1f916", en, 4, true, seq("prompt-improve", 4)],
    ["零和计分（麻将，扑克等）Zero-sum Points", undefined, undefined, undefined, undefined, undefined],
    ["标准计分（记账）Standard Points", undefined, undefined, undefined, undefined, undefined],
  ];

  it("hold exactly these ids, avatars, languages, settings and seeds, in this order", () => {
    const actual = builtinModes.map((m): Row => {
      const ids = m.context?.map((seed) => seed.id ?? "");
      const made = ids?.length === 1 && /^[A-Za-z0-9_-]{21}$/.test(ids[0]) ? "made" : ids;
      return [m.id, m.avatar, m.lang, m.AIModelSettings?.historyMessageCount, m.AIModelSettings?.sendMemory, made];
    });
    expect(actual).toEqual(rows);
  });
});

describe("ModeRegistry", () => {
  it("stores a built-in copy, lets a later mode of the same id replace it, and finds nothing for no id", () => {
    const registry = new ModeRegistry();
    const original = { id: "x", name: "first" };
    const first = registry.add(original);
    expect(first).not.toBe(original);
    expect(original).not.toHaveProperty("builtin");
    expect(first).toMatchObject({ id: "x", name: "first", builtin: true });
    const second = registry.add({ id: "x", name: "second" });
    expect(registry.get("x")).toBe(second);
    expect(registry.modes.size).toBe(1);
    expect([registry.get(""), registry.get(undefined), registry.get("y")]).toEqual([undefined, undefined, undefined]);
  });

  it('gives the greeting built-in for "Fastest AI", not the default mode', () => {
    registerBuiltinModes();
    const fastest = modeRegistry.get("Fastest AI")!;
    expect(fastest).not.toBe(defaultMode);
    activateMode(fastest);
    expect(current().messages.map((m) => m.content)).toEqual([GREETING_TEXT]);
    putSessions([session({ messages: messages(3) })]);
    activateMode(defaultMode);
    expect(current().messages).toHaveLength(3);
  });
});

describe("activating built-in modes", () => {
  it("a context mode replaces the conversation with its seeds, fixed ids and the activation time", () => {
    registerBuiltinModes();
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(new Date(2026, 4, 1, 9, 30));
    activateMode(modeRegistry.get("文搜图")!);
    const seeds = current().messages;
    expect(seeds.map((m) => [m.id, m.role])).toEqual([
      ["text-to-pic-0", "system"],
      ["text-to-pic-1", "user"],
      ["text-to-pic-2", "assistant"],
      ["text-to-pic-3", "system"],
    ]);
    expect(new Set(seeds.map((m) => m.time))).toEqual(new Set([new Date(2026, 4, 1, 9, 30).toLocaleString()]));
    expect(seeds[3].content).toContain("/prompt/");
    expect(current()).toMatchObject({ topic: "文搜图", status: [{ text: "文搜图" }] });
  });

  it("a system mode shows the same instruction on every activation, then asks for references", () => {
    registerBuiltinModes();
    const citation = modeRegistry.get("Citation")!;
    activateMode(citation);
    const first = current().messages;
    activateMode(citation);
    const second = current().messages;
    expect(second).toHaveLength(2);
    expect(second[0]).toEqual(first[0]);
    expect(second[0]).toBe(citation.context![0]);
    expect(second[0]).toMatchObject({ role: "system" });
    expect(second[1]).toMatchObject({
      role: "assistant",
      content: "What's the reference information?",
      mode: REFERENCE_TAG,
    });
  });

  it("a system mode's instruction keeps the time it was made, formatted only once it is read", () => {
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(new Date(2026, 4, 1, 9, 30));
    const made = new Date().toLocaleString();
    const formatting = vi.spyOn(Date.prototype, "toLocaleString");
    // Modes are made while the page starts; formatting a first date there costs the start its locale data.
    const mode = makeSystemPromptMode({ id: "Timed", systemContent: "Be brief." });
    expect(formatting).not.toHaveBeenCalled();

    vi.setSystemTime(new Date(2026, 4, 1, 11, 0));
    activateMode(mode);
    const [instruction] = current().messages;
    expect(instruction.time).toBe(made);
    expect(instruction).toBe(mode.context![0]);
    // Stored as any other message: the same members, in the same order.
    const stored = JSON.parse(JSON.stringify(instruction)) as Record<string, unknown>;
    expect(Object.keys(stored)).toEqual(["id", "time", "role", "content"]);
    expect(stored).toMatchObject({ time: made, role: "system", content: "Be brief." });
    expect(localStorage.getItem("chat-store")).toContain(JSON.stringify(made));
  });

  it.each([
    ["Find action items", "Find action items from the text and list them in bullet points.", "What's the text?"],
    ["Brainstorm", "You are a good listener", "What's the up?"],
    ["Data processor", "Don't output anything extra like metadata or your thoughts.\n", "What's the instructions?"],
    ["Array to table", "Parse the following array of table rows into a table:\n", "What's the array?"],
    ["Writer", "You are good at writing.\nFix grammar mistakes", "What's the text?"],
  ])("%s shows its instruction and its question", (id, instruction, question) => {
    registerBuiltinModes();
    activateMode(modeRegistry.get(id)!);
    const [system, asked] = current().messages;
    expect(system.role).toBe("system");
    expect(system.content).toContain(instruction);
    expect(asked).toMatchObject({ role: "assistant", content: question });
    expect(current().messages).toHaveLength(2);
  });

  it("the event instruction carries the time of each activation", () => {
    registerBuiltinModes();
    vi.useFakeTimers({ toFake: ["Date"] });
    const mode = modeRegistry.get("Parse event (AI)")!;
    for (const at of [new Date(2026, 0, 5, 8, 0), new Date(2026, 6, 9, 21, 15)]) {
      vi.setSystemTime(at);
      activateMode(mode);
      expect(current().messages[0].content).toContain(`My local time is \`${at.toString()}\`.`);
      expect(current().messages[1].content).toBe("What's the event?");
    }
  });
});
