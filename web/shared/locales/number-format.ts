// Numbers in the page's texts, written the way the page's language writes them.
import { currentLanguage, type LanguageCode } from "./language";

// The table codes that are not the language's own tag ("jp" is no language; the table is Nynorsk).
const NUMBER_TAGS: Partial<Record<LanguageCode, string>> = { cn: "zh-Hans", tw: "zh-Hant", jp: "ja", no: "nn" };

function numberTag(code: LanguageCode): string {
  return NUMBER_TAGS[code] ?? code;
}

// Chosen once, as the texts are: the language never changes while the page runs.
const format = new Intl.NumberFormat(numberTag(currentLanguage()));

/** `n` with the grouping and digits of the page's language: 35,000 in English, 35.000 in German. */
export function formatNumber(n: number): string {
  return format.format(n);
}
