import { afterEach, describe, expect, it, vi } from "vitest";
import { currentLanguage, documentLanguageTag, setLanguage } from "./language";

afterEach(() => {
  vi.unstubAllGlobals();
});

function browserLanguage(tag: string) {
  vi.spyOn(navigator, "language", "get").mockReturnValue(tag);
}

describe("currentLanguage", () => {
  it.each([
    // stored, browser, expected
    [null, "zh-CN", "cn"],
    ["en", "zh-CN", "en"],
    ["de", "en-US", "de"],
    ["xx", "zh-TW", "tw"],
    ["", "ja-JP", "jp"],
    [null, "ja", "en"],
    [null, "zh-HK", "en"],
    [null, "pt-BR", "en"],
    [null, "ca-ES", "es"],
    [null, "nb-NO", "no"],
    [null, "ko-KR", "ko"],
    [null, "en-US", "en"],
    [null, "ar-EG", "ar"],
  ])("stored %j with browser %s gives %s", (stored, browser, expected) => {
    if (stored !== null) localStorage.setItem("lang", stored);
    browserLanguage(browser);
    expect(currentLanguage()).toBe(expected);
  });

  it("treats unreadable storage as no choice", () => {
    localStorage.setItem("lang", "de");
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
      throw new Error("denied");
    });
    browserLanguage("fr-FR");
    expect(currentLanguage()).toBe("fr");
  });

  it("falls back to English when the browser language cannot be read", () => {
    vi.spyOn(navigator, "language", "get").mockImplementation(() => {
      throw new Error("no navigator");
    });
    expect(currentLanguage()).toBe("en");
  });
});

describe("documentLanguageTag", () => {
  it.each([
    ["cn", "zh-Hans"],
    ["tw", "zh-Hant"],
    ["jp", "jp"],
    ["no", "no"],
    ["ar", "ar"],
    ["en", "en"],
  ])("%s gives %s", (code, tag) => {
    localStorage.setItem("lang", code);
    expect(documentLanguageTag()).toBe(tag);
  });
});

describe("setLanguage", () => {
  function stubReload() {
    const reload = vi.fn();
    vi.stubGlobal("location", { ...window.location, reload });
    return reload;
  }

  it("stores the code and reloads, also for the current language", () => {
    const reload = stubReload();
    localStorage.setItem("lang", "fr");
    setLanguage("fr");
    expect(localStorage.getItem("lang")).toBe("fr");
    setLanguage("bn");
    expect(localStorage.getItem("lang")).toBe("bn");
    expect(reload).toHaveBeenCalledTimes(2);
  });

  it("still reloads when the write fails", () => {
    const reload = stubReload();
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new Error("quota");
    });
    setLanguage("de");
    expect(reload).toHaveBeenCalledOnce();
  });
});
