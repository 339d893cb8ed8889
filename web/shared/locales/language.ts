// Which language the page shows: a stored choice under "lang", else the browser's language.
import { restartPage } from "../utils/restart-page";

export const LanguageCodes = [
  "cn",
  "en",
  "tw",
  "jp",
  "ko",
  "id",
  "fr",
  "es",
  "it",
  "tr",
  "de",
  "vi",
  "ru",
  "cs",
  "no",
  "ar",
  "bn",
] as const;

export type LanguageCode = (typeof LanguageCodes)[number];

export const LanguageNames: Record<LanguageCode, string> = {
  cn: "简体中文",
  en: "English",
  tw: "繁體中文",
  jp: "日本語",
  ko: "한국어",
  id: "Indonesia",
  fr: "Français",
  es: "Español",
  it: "Italiano",
  tr: "Türkçe",
  de: "Deutsch",
  vi: "Tiếng Việt",
  ru: "Русский",
  cs: "Čeština",
  no: "Nynorsk",
  ar: "العربية",
  bn: "বাংলা",
};

const LANG_KEY = "lang";

function isLanguageCode(value: unknown): value is LanguageCode {
  return typeof value === "string" && (LanguageCodes as readonly string[]).includes(value);
}

function storedLanguage(): string | null {
  try {
    return localStorage.getItem(LANG_KEY);
  } catch {
    return null;
  }
}

function browserLanguage(): string {
  try {
    return navigator.language.toLowerCase();
  } catch {
    return "en";
  }
}

/** Worked out anew at every call. */
export function currentLanguage(): LanguageCode {
  try {
    const stored = storedLanguage();
    if (isLanguageCode(stored)) return stored;
    // A substring test on purpose: "zh-cn" -> cn, "nb-no" -> no, "ca-es" -> es.
    const tag = browserLanguage();
    return LanguageCodes.find((code) => tag.includes(code)) ?? "en";
  } catch (error) {
    console.warn("Failed to get language, using default", error);
    return "en";
  }
}

/** The language never changes while the page runs: store the choice and start again. */
export function setLanguage(code: string): void {
  try {
    localStorage.setItem(LANG_KEY, code);
  } catch {
    // The page still reloads, in the language it had.
  }
  restartPage();
}

/** The value for the html element's lang attribute. */
export function documentLanguageTag(): string {
  const code = currentLanguage();
  if (code === "cn") return "zh-Hans";
  if (code === "tw") return "zh-Hant";
  return code;
}

/** The writing direction of the page's language, for the html element's dir attribute. */
export function documentDirection(): "rtl" | "ltr" {
  return currentLanguage() === "ar" ? "rtl" : "ltr";
}
