// The page's texts: the chosen language's table merged over English, once, while the page starts.
// English is part of the entry; each other table is a chunk of its own, and only the chosen one is
// fetched, from the moment this module loads. The start-up steps that read texts, and the first
// render, wait for localeReady; nothing reads a text while its module loads.
import { deepMergeInto } from "../utils/merge";
import { en } from "./en";
import { currentLanguage, type LanguageCode } from "./language";
import type { LocaleTable, PartialLocaleTable } from "./locale-table";

export type { LocaleTable, PartialLocaleTable } from "./locale-table";

const tableLoaders: Record<Exclude<LanguageCode, "en">, () => Promise<PartialLocaleTable>> = {
  cn: () => import("./cn").then((m) => m.cn),
  tw: () => import("./tw").then((m) => m.tw),
  jp: () => import("./jp").then((m) => m.jp),
  ko: () => import("./ko").then((m) => m.ko),
  id: () => import("./id").then((m) => m.id),
  fr: () => import("./fr").then((m) => m.fr),
  es: () => import("./es").then((m) => m.es),
  it: () => import("./it").then((m) => m.it),
  tr: () => import("./tr").then((m) => m.tr),
  de: () => import("./de").then((m) => m.de),
  vi: () => import("./vi").then((m) => m.vi),
  ru: () => import("./ru").then((m) => m.ru),
  cs: () => import("./cs").then((m) => m.cs),
  no: () => import("./no").then((m) => m.no),
  ar: () => import("./ar").then((m) => m.ar),
  bn: () => import("./bn").then((m) => m.bn),
};

/** One language's own table as written (English: the English table). */
export function loadLocaleTable(code: LanguageCode): Promise<PartialLocaleTable> {
  return code === "en" ? Promise.resolve(en) : tableLoaders[code]();
}

async function mergeChosenTable(): Promise<void> {
  const code = currentLanguage();
  if (code === "en") return;
  try {
    deepMergeInto(en, await tableLoaders[code]());
  } catch (error) {
    console.warn("Failed to initialize locale, using fallback", error);
  }
}

/** The English table, into which the chosen language's table is merged in place once it is here. */
export const Locale: LocaleTable = en;

/** Settles once the chosen table is merged (at once for English); never rejects. */
export const localeReady: Promise<void> = mergeChosenTable();
