import { afterEach, describe, expect, it, vi } from "vitest";
import { en } from "./en";
import type { LocaleTable, PartialLocaleTable } from "./locale";
import { deepMergeInto } from "../utils/merge";

// A fresh copy of the tables and the Locale, built with the given stored language.
async function loadLocale(lang: string) {
  localStorage.setItem("lang", lang);
  vi.resetModules();
  const [{ Locale, localeReady }, fresh] = await Promise.all([import("./locale"), import("./en")]);
  await localeReady;
  return { Locale, en: fresh.en };
}

afterEach(() => {
  vi.doUnmock("./de");
  document.head.querySelector('meta[name="config"]')?.remove();
});

describe("the Locale", () => {
  it("is the English table itself, with the chosen table merged in", async () => {
    const { Locale, en: base } = await loadLocale("no");
    expect(Locale).toBe(base);
    expect(Locale.Home.NewChat).toBe("Ny samtale");
    expect(Locale.Chat.Input("Enter")).toBe("Enter for å sende, Shift + Enter for ny linje");
  });

  it("shows English where the chosen table is silent", async () => {
    const no = (await loadLocale("no")).Locale;
    expect([no.UI.Confirm, no.UI.Cancel, no.Mode.Page.Title, no.Mode.Item.Info(2)]).toEqual([
      "Confirm",
      "Cancel",
      "Modes",
      "2 prompts",
    ]);
    const de = (await loadLocale("de")).Locale;
    expect(de.Settings.Title).toBe("Einstellungen");
    expect(de.Settings.Danger.Reset.Title).toBe("Reset All Settings");
    expect(de.Settings.Danger.Clear.Confirm).toBe("Confirm to clear all messages and settings?");
  });

  it("takes the chosen table's function entries", async () => {
    const { Locale } = await loadLocale("cn");
    expect(Locale.Chat.MessageCount(2)).toBe("2 条消息");
    expect(Locale.Command.Button).toBe("命令");
  });

  it("leaves English unchanged when English is chosen", async () => {
    const { Locale } = await loadLocale("en");
    expect(Locale.Chat.MessageCount(2)).toBe("2 messages");
    expect(Locale.Settings.Danger.Reset.Title).toBe("Reset All Settings");
  });

  it("keeps what was merged so far when a table breaks the merge", async () => {
    vi.doMock("./de", () => ({
      de: {
        WIP: "Demnächst",
        get Home(): never {
          throw new Error("broken table");
        },
        UI: { Cancel: "Abbrechen" },
      },
    }));
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    const { Locale, en: base } = await loadLocale("de");
    expect(Locale).toBe(base);
    expect(Locale.WIP).toBe("Demnächst");
    expect(Locale.Home.NewChat).toBe("New Chat");
    expect(Locale.UI.Cancel).toBe("Cancel");
    expect(warn).toHaveBeenCalledWith("Failed to initialize locale, using fallback", expect.any(Error));
  });

  it("shows English and says why when the chosen table cannot be loaded", async () => {
    vi.doMock("./de", () => {
      throw new Error("the table's chunk could not be fetched");
    });
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    const { Locale, en: base } = await loadLocale("de");
    expect(Locale).toBe(base);
    expect(Locale.Settings.Title).toBe("Settings");
    expect(warn).toHaveBeenCalledWith("Failed to initialize locale, using fallback", expect.any(Error));
  });

  it("links the unauthorized notice to the settings page in an app build, in English and Chinese", async () => {
    const meta = document.createElement("meta");
    meta.name = "config";
    meta.content = JSON.stringify({ buildMode: "export", isApp: true, version: "v1.0.0" });
    document.head.append(meta);
    expect((await loadLocale("en")).Locale.Error.Unauthorized).toBe(
      "Invalid API Key, please check it in [Settings](/#/settings) page.",
    );
    expect((await loadLocale("cn")).Locale.Error.Unauthorized).toContain("](/#/settings)");
    // Other tables have only the sign-in variant.
    expect((await loadLocale("fr")).Locale.Error.Unauthorized).toContain("](/#/auth)");
  });

  it("links the unauthorized notice to the sign-in page otherwise", async () => {
    expect((await loadLocale("en")).Locale.Error.Unauthorized).toBe("Please [Sign In](/#/auth)");
    expect((await loadLocale("cn")).Locale.Error.Unauthorized).toBe("请先[登录](/#/auth)");
  });
});

describe("deepMergeInto", () => {
  const fn = () => "new";
  it.each([
    ["adds to a section", { a: { c: 2 } }, { a: { b: 1 } }, { a: { c: 2, b: 1 } }],
    ["creates a missing section", {}, { a: { b: 1 } }, { a: { b: 1 } }],
    ["lets a text replace a section", { a: { c: 2 } }, { a: "text" }, { a: "text" }],
    ["lets a function replace a text", { a: "old", b: "keep" }, { a: fn }, { a: fn, b: "keep" }],
  ])("%s", (_name, target: Record<string, unknown>, source, result) => {
    deepMergeInto(target, source);
    expect(target).toEqual(result);
  });
});

describe("English function entries", () => {
  it.each<[string, (t: LocaleTable) => string, string]>([
    ["count of a chat item", (t) => t.ChatItem.ChatItemCount(3), "3 messages"],
    ["no plural for 0", (t) => t.Chat.MessageCount(0), "0 message"],
    ["no plural for 1", (t) => t.Chat.MessageCount(1), "1 message"],
    ["plural for 2", (t) => t.Chat.MessageCount(2), "2 messages"],
    ["wrap hint for Enter", (t) => t.Chat.Input("Enter"), "Enter to send, Shift + Enter to wrap"],
    ["no wrap hint for another key", (t) => t.Chat.Input("Ctrl + Enter"), "Ctrl + Enter to send"],
    ["version", (t) => t.Settings.Update.Version("v1.0.0"), "Version: v1.0.0"],
    ["found update", (t) => t.Settings.Update.FoundUpdate("v2.0.0"), "Found new version: v2.0.0"],
    ["prompt counts", (t) => t.Settings.Prompt.ListCount(5, 2), "5 built-in, 2 user-defined"],
    ["usage", (t) => t.Settings.Usage.SubTitle(1.5, 20), "Used this month $1.5, subscription $20"],
    [
      "memory recap",
      (t) => t.Store.Prompt.History("we spoke"),
      "This is a summary of the chat history as a recap: we spoke",
    ],
    ["context prompts", (t) => t.Context.Toast(3), "With 3 contextual prompts"],
    ["mode count", (t) => t.Mode.Page.SubTitle(4), "4 modes"],
    ["prompts of a mode", (t) => t.Mode.Item.Info(2), "2 prompts"],
    ["read-only mode title", (t) => t.Mode.EditModal.Title(true), "Edit Mode (readonly)"],
    ["editable mode title ends in a blank", (t) => t.Mode.EditModal.Title(false), "Edit Mode "],
  ])("%s", (_name, read, text) => {
    expect(read(en)).toBe(text);
  });
});

it("lets the type keep each leaf's kind", () => {
  const wrong: PartialLocaleTable[] = [
    // @ts-expect-error a text where English has a function
    { Chat: { MessageCount: "n messages" } },
    // @ts-expect-error a function where English has a text
    { Chat: { Send: () => "x" } },
    // @ts-expect-error a key English lacks
    { Chat: { Sned: "x" } },
    // @ts-expect-error an argument of another type
    { Mode: { EditModal: { Title: (readOnly: number) => `${readOnly}` } } },
    // @ts-expect-error a text where English has a section
    { Settings: { Danger: "x" } },
  ];
  expect(wrong).toHaveLength(5);
});
