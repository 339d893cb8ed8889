// The page's texts: the chosen language's table merged over English, once, at load.
import { ar } from "./ar";
import { bn } from "./bn";
import { cn } from "./cn";
import { cs } from "./cs";
import { de } from "./de";
import { en } from "./en";
import { es } from "./es";
import { fr } from "./fr";
import { id } from "./id";
import { it } from "./it";
import { jp } from "./jp";
import { ko } from "./ko";
import { currentLanguage, type LanguageCode } from "./language";
import type { LocaleTable, PartialLocaleTable } from "./locale-table";
import { no } from "./no";
import { ru } from "./ru";
import { tr } from "./tr";
import { tw } from "./tw";
import { vi } from "./vi";
import { deepMergeInto } from "../utils/merge";

export type { LocaleTable, PartialLocaleTable } from "./locale-table";

export const LocaleTables: Record<LanguageCode, PartialLocaleTable> = {
  cn,
  en,
  tw,
  jp,
  ko,
  id,
  fr,
  es,
  it,
  tr,
  de,
  vi,
  ru,
  cs,
  no,
  ar,
  bn,
};

function initLocale(): LocaleTable {
  try {
    deepMergeInto(en, LocaleTables[currentLanguage()]);
  } catch (error) {
    console.warn("Failed to initialize locale, using fallback", error);
  }
  return en;
}

export const Locale: LocaleTable = initLocale();
