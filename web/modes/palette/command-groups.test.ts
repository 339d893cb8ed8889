import { beforeAll, describe, expect, it } from "vitest";
import { builtinModes, registerBuiltinModes } from "../registry/mode-registry";
import { buildCommandGroups, commandGroups } from "./command-groups";
import { describeCommand } from "./command-descriptions";
import { chineseTitles, englishTitles } from "./prompt-catalogue-titles";

const MODE_IDS = [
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
];

const TOOL_IDS = [
  "🔢 Break into bullet points",
  "Multi-line",
  "Single line",
  "🎼 Get list with CSS selector",
  "CSS selector -> combined-text",
  "💬 Chat logs",
  "To normal case",
  "⬇️ To lower case",
  "⬆️ To upper case",
  "Combine words with ,",
  "Shuffle letters",
  "Create constants",
  "🚰 Extract filter for uBlock Origin",
  "Order JSON",
  "🀄️ Remove Unicode",
  "Wechat redirect",
  "📰 URL ➡️ web feed",
  "To generic windows path",
  "Extract 1st HTML content in XML",
  "Fix markdown",
  "Process PDF Copy",
  "📝 Markdown to nested array",
  "To escaped path",
  "Format git patch",
];

beforeAll(() => {
  registerBuiltinModes();
  buildCommandGroups();
});

const ids = (index: number) => commandGroups[index].commands.map((c) => c.id);
const labels = (index: number) => commandGroups[index].commands.map((c) => c.label);

describe("command groups", () => {
  it("are four groups of 4, 4, 65 and 108 commands, 181 in all, built only once", () => {
    expect(commandGroups.map((g) => [g.group, g.commands.length])).toEqual([
      ["#System", 4],
      ["#Chat", 4],
      ["#Tools", 65],
      ["#Chat", 108],
    ]);
    const before = commandGroups.map((g) => g.commands);
    buildCommandGroups();
    expect(commandGroups.map((g) => g.commands)).toEqual(before);
  });

  it.each([
    [
      "#System",
      0,
      ["view-modes", "view-chat", "view-settings", "view-auth-page"],
      ["Modes", "Chat Page", "Settings", "Sign In"],
    ],
    [
      "#Chat",
      1,
      ["clear-context", "new-chat", "del-chat", "del-all-sessions"],
      ["Clear Context", "Start a new chat", "Delete Chat", "Delete All Chats"],
    ],
  ])("%s holds its fixed ids with English labels from the locale", (_name, index, expectedIds, expectedLabels) => {
    expect(ids(index)).toEqual(expectedIds);
    expect(labels(index)).toEqual(expectedLabels);
  });

  it("#Tools holds the six fixed commands, then every built-in mode, then every text tool", () => {
    expect(ids(2)).toEqual([
      "use-default-AI",
      "see-reference",
      "edit-reference",
      "use-markdown",
      "export",
      "reset-session",
      ...MODE_IDS,
      ...TOOL_IDS,
    ]);
    expect(labels(2).slice(0, 6)).toEqual([
      "Use AI",
      "See reference",
      "Edit reference",
      "⬇️ Use Markdown",
      "Export",
      "Reset session",
    ]);
    expect(labels(2).slice(6)).toEqual([...MODE_IDS, ...TOOL_IDS]);
    expect(builtinModes.map((m) => m.id)).toEqual(MODE_IDS);
  });

  it("the prompt group lists English titles, then Chinese, under fresh random ids", () => {
    expect(labels(3)).toEqual([...englishTitles, ...chineseTitles]);
    expect(labels(3).slice(0, 2)).toEqual(["English Translator and Improver", "Travel Guide"]);
    const promptIds = ids(3);
    for (const id of promptIds) expect(id).toMatch(/^[A-Za-z0-9_-]{21}$/);
    expect(new Set(promptIds).size).toBe(108);
  });

  it("describes the eight page and chat commands, and every other command with the fallback", () => {
    const described = commandGroups
      .flatMap((g) => g.commands)
      .filter((c) => describeCommand(c.id).description !== "Execute command")
      .map((c) => [c.id, describeCommand(c.id).description]);
    expect(described).toEqual([
      ["view-modes", "Browse and manage conversation modes"],
      ["view-chat", "Go to main chat interface"],
      ["view-settings", "Configure app settings and preferences"],
      ["view-auth-page", "Sign in or manage your account"],
      ["clear-context", "Clear the current conversation context"],
      ["new-chat", "Start a new conversation"],
      ["del-chat", "Delete the current conversation"],
      ["del-all-sessions", "Delete all conversations"],
    ]);
    // Ids that name an inherited member of a plain object get the fallback too.
    expect(describeCommand("constructor").description).toBe("Execute command");
  });
});
