// Every table covers exactly the keys its language is meant to cover, with English's leaf kinds:
// the texts of the original tables as far as each language had them, and every text the app adds
// beyond them in every language.
import { describe, expect, it } from "vitest";
import { en } from "./en";
import { LanguageCodes, type LanguageCode } from "./language";
import { loadLocaleTable, type PartialLocaleTable } from "./locale";

const LocaleTables = Object.fromEntries(
  await Promise.all(LanguageCodes.map(async (code) => [code, await loadLocaleTable(code)] as const)),
) as Record<LanguageCode, PartialLocaleTable>;

type Leaf = string | ((...args: never[]) => string);

function leaves(table: object, prefix = ""): Map<string, unknown> {
  const out = new Map<string, unknown>();
  for (const [key, value] of Object.entries(table)) {
    const path = prefix ? `${prefix}.${key}` : key;
    if (typeof value === "object" && value !== null) {
      for (const [p, v] of leaves(value, path)) out.set(p, v);
    } else {
      out.set(path, value);
    }
  }
  return out;
}

const english = leaves(en);
const allKeys = [...english.keys()];

// A pattern names a leaf or a whole subtree.
const under = (patterns: readonly string[]) => (path: string) =>
  patterns.some((p) => path === p || path.startsWith(`${p}.`));

function keysOf(patterns: readonly string[], except: readonly string[] = []): string[] {
  return allKeys.filter((k) => under(patterns)(k) && !under(except)(k));
}

const NOT_COMMON = [
  "Auth",
  "Command.Button",
  "Chat.Title",
  "Chat.List",
  "Chat.IsModeContext",
  "Chat.IsContext",
  "Chat.EditMessage",
  "Chat.Actions.Pin",
  "Chat.Actions.PinToastContent",
  "Chat.Actions.PinToastAction",
  "Chat.Actions.Edit",
  "Chat.Commands",
  "Chat.InputActions",
  "Export.Share",
  "Export.Format",
  "Export.IncludeContext",
  "Export.Steps",
  "Export.Image",
  "Select",
  "Settings.Danger",
  "Settings.InputMode",
  "Settings.AutoGenerateTitle",
  "Settings.Mode.Builtin",
  "Settings.Endpoint",
  "Settings.CustomModel",
  "Settings.TopP",
  "Download",
  "Context.Clear",
  "Context.Revert",
  "Mode.Config.HideContext",
  "Mode.Config.Share",
  "UI.Export",
  "UI.Import",
  "UI.Config",
  "URLCommand.Settings",
];

// Texts the app adds beyond the original tables: every language has each of them.
const ADDED = ["Export.CardScaled", "Mode.Config.NameLimit", "Storage", "Labels", "Notices"];
const added = keysOf(ADDED);
const common = allKeys.filter((k) => !under(NOT_COMMON)(k) && !under(ADDED)(k));

const jpAdds = keysOf([
  "Chat.Actions.Pin",
  "Chat.Actions.PinToastContent",
  "Chat.Actions.PinToastAction",
  "Chat.Actions.Edit",
  "Settings.Danger",
  "Settings.InputMode",
  "Mode.Config.HideContext",
]);
const inputActionsButClear = keysOf(["Chat.InputActions"], ["Chat.InputActions.ClearInput"]);
const frAdds = [
  ...jpAdds,
  ...keysOf([
    "Chat.Commands.new",
    "Chat.Commands.next",
    "Chat.Commands.prev",
    "Chat.Commands.clear",
    "Chat.Commands.del",
  ]),
  ...inputActionsButClear,
  ...keysOf(["Settings.Mode.Builtin", "Settings.TopP", "Mode.Config.Share"]),
];
const exportAndFriends = keysOf([
  "Auth",
  "Export.Share",
  "Export.Format",
  "Export.IncludeContext",
  "Export.Steps",
  "Select",
  "Settings.Endpoint",
  "Context.Clear",
  "Context.Revert",
]);
const arAdds = [
  ...exportAndFriends,
  ...inputActionsButClear,
  ...keysOf(["Settings.InputMode", "Mode.Config.HideContext"]),
];
const bnAdds = [...frAdds, ...exportAndFriends];
const idAdds = [...bnAdds, ...keysOf(["Settings.AutoGenerateTitle", "Download", "URLCommand.Settings"])];
const noDrops = [
  "Chat.Config",
  "Settings.Lang.All",
  "Settings.SendPreviewBubble",
  "Settings.Mode.Splash",
  "Settings.Prompt.EditModal.Title",
  "Settings.PresencePenalty",
  "Settings.FrequencyPenalty",
  "Plugin.Name",
  "FineTuned.Sysmessage",
  "Mode.Name",
  "Mode.Page",
  "Mode.Item",
  "Mode.EditModal",
  "Mode.Config.Avatar",
  "Mode.Config.Name",
  "NewChat",
  "UI.Confirm",
  "UI.Cancel",
  "UI.Close",
  "UI.Create",
  "UI.Edit",
];

const original: Record<LanguageCode, string[]> = {
  cn: allKeys.filter((k) => !under(ADDED)(k)),
  en: allKeys.filter((k) => !under(ADDED)(k)),
  tw: common,
  jp: [...common, ...jpAdds],
  ko: common,
  id: [...common, ...idAdds],
  fr: [...common, ...frAdds],
  es: common,
  it: common,
  tr: common,
  de: common,
  vi: common,
  ru: common,
  cs: common,
  no: common.filter((k) => !under(noDrops)(k)),
  ar: [...common, ...arAdds],
  bn: [...common, ...bnAdds],
};
const coverage = Object.fromEntries(LanguageCodes.map((code) => [code, [...original[code], ...added]])) as Record<
  LanguageCode,
  string[]
>;

// The original tables' figures and absent sections, as stated alongside the rules: a check on the
// rules' encoding.
const usual = ["Auth", "Command", "Select", "Download", "URLCommand"];
const expected: Record<LanguageCode, [number, string[]]> = {
  cn: [209, []],
  en: [209, []],
  tw: [129, usual],
  jp: [145, usual],
  ko: [129, usual],
  id: [192, ["Command"]],
  fr: [166, usual],
  es: [129, usual],
  it: [129, usual],
  tr: [129, usual],
  de: [129, usual],
  vi: [129, usual],
  ru: [129, usual],
  cs: [129, usual],
  no: [87, ["Auth", "Command", "Select", "Download", "Plugin", "FineTuned", "NewChat", "UI", "URLCommand"]],
  ar: [163, ["Command", "Download", "URLCommand"]],
  bn: [187, ["Command", "Download", "URLCommand"]],
};

describe("the English table", () => {
  it("has the 22 original sections in order, then the app's own, 209 original leaves and 12 functions", () => {
    expect(Object.keys(en)).toEqual([
      "WIP",
      "Error",
      "Auth",
      "Command",
      "ChatItem",
      "Chat",
      "Export",
      "Select",
      "Memory",
      "Home",
      "Settings",
      "Store",
      "Copy",
      "Download",
      "Context",
      "Plugin",
      "FineTuned",
      "Mode",
      "NewChat",
      "UI",
      "Exporter",
      "URLCommand",
      "Storage",
      "Labels",
      "Notices",
    ]);
    const originalLeaves = [...english].filter(([k]) => !under(ADDED)(k));
    expect(originalLeaves).toHaveLength(209);
    expect(originalLeaves.filter(([, v]) => typeof v === "function")).toHaveLength(12);
  });
});

// Any key the English table has beyond what the original tables leave out on purpose is in every
// table: a text the app adds must not show in English to a user of another language.
describe.each(LanguageCodes.map((code) => [code] as const))("table %s, against English", (code) => {
  it("lacks no key but those its original table left out", () => {
    const table = leaves(LocaleTables[code]);
    const leftOut = new Set(allKeys.filter((k) => !original[code].includes(k) && !under(ADDED)(k)));
    const missing = allKeys.filter((k) => !table.has(k) && !leftOut.has(k));
    expect(missing).toEqual([]);
  });
});

describe.each(LanguageCodes.map((code) => [code] as const))("table %s", (code) => {
  const table = leaves(LocaleTables[code]);
  const sections = Object.keys(en).filter((s) => !(s in LocaleTables[code]));

  it("has rules that give the stated figure", () => {
    expect(new Set(original[code]).size).toBe(expected[code][0]);
  });

  it("covers exactly the keys of its rules", () => {
    const wanted = new Set(coverage[code]);
    expect(sections).toEqual(expected[code][1]);
    expect([...table.keys()].sort()).toEqual([...wanted].sort());
  });

  it("keeps each leaf's English kind and arity, with no empty text", () => {
    for (const [path, value] of table) {
      const base = english.get(path) as Leaf;
      expect(typeof value, path).toBe(typeof base);
      if (typeof value === "function" && typeof base === "function") {
        expect(value.length, path).toBe(base.length);
      } else {
        expect((value as string).trim(), path).not.toBe("");
      }
    }
  });

  it("uses the arguments of its function entries", () => {
    const call = (path: string, ...args: unknown[]) => {
      const fn = table.get(path) as ((...a: unknown[]) => string) | undefined;
      return fn ? fn(...args) : undefined;
    };
    const numeric = [
      "ChatItem.ChatItemCount",
      "Chat.MessageCount",
      "Context.Toast",
      "Mode.Page.SubTitle",
      "Mode.Item.Info",
      "Mode.Config.NameLimit",
    ];
    for (const path of numeric) {
      const text = call(path, 37);
      if (text !== undefined) expect(text, path).toContain("37");
    }
    for (const path of ["Settings.Update.Version", "Settings.Update.FoundUpdate"]) {
      const text = call(path, "v9.8.7");
      if (text !== undefined) expect(text, path).toContain("v9.8.7");
    }
    for (const [path, a, b] of [
      ["Settings.Prompt.ListCount", 41, 17],
      ["Settings.Usage.SubTitle", "12.34", "56.78"],
    ] as const) {
      const text = call(path, a, b);
      if (text !== undefined) expect(text.indexOf(String(a)), path).toBeLessThan(text.indexOf(String(b)));
      if (text !== undefined) expect(text.indexOf(String(a)), path).toBeGreaterThanOrEqual(0);
    }
    for (const path of ["Notices.ModeImport.NotKept", "Export.CardScaled"]) {
      const text = call(path, 37);
      if (text !== undefined) expect(text, path).toContain("37");
    }
    // Counts that the caller has written in the page's language already.
    for (const path of ["Labels.ShowMore", "Notices.SignInUnanswered"]) {
      const text = call(path, "37.5");
      if (text !== undefined) expect(text, path).toContain("37.5");
    }
    const imported = [call("Notices.ModeImport.Imported", 41, 0), call("Notices.ModeImport.Imported", 41, 17)];
    if (imported[0] !== undefined) {
      expect(imported[0]).toContain("41");
      expect(imported[0]).not.toContain("17");
      expect(imported[1]).toContain("17");
    }
    const tool = call("Notices.LocalModeUnavailable", "TOOL-NAME");
    if (tool !== undefined) expect(tool).toContain("TOOL-NAME");
    const topic = call("Storage.Unsaved.DeleteOldestConfirm", "TOPIC-TEXT");
    if (topic !== undefined) expect(topic).toContain("TOPIC-TEXT");
    const history = call("Store.Prompt.History", "MEMORY-TEXT");
    if (history !== undefined) expect(history).toContain("MEMORY-TEXT");
    const edit = [call("Mode.EditModal.Title", true), call("Mode.EditModal.Title", false)];
    if (edit[0] !== undefined) expect(edit[0]).not.toBe(edit[1]);
  });

  it("adds the wrap hint to the send hint only for Enter", () => {
    const input = table.get("Chat.Input") as ((key: string) => string) | undefined;
    if (!input) return;
    expect(input("Enter")).toContain("Enter");
    expect(input("Enter")).toContain("Shift + Enter");
    for (const key of ["Ctrl + Enter", "Shift + Enter", "Alt + Enter", "Meta + Enter"]) {
      expect(input(key)).toContain(key);
      expect(input(key).replace(key, "")).not.toContain("Enter");
    }
  });

  it("links the unauthorized notice to the sign-in page", () => {
    const text = table.get("Error.Unauthorized");
    if (text !== undefined) expect(text).toMatch(/\[[^\]]+\]\(\/#\/auth\)/);
  });
});
