// The built-in prompts offered by the palette, both languages whatever the page language is.
import { chinesePrompts } from "./catalogue-cn";
import { englishPrompts } from "./catalogue-en";
import type { CatalogueEntry } from "./catalogue-entry";

export const promptCatalogue: { readonly cn: readonly CatalogueEntry[]; readonly en: readonly CatalogueEntry[] } = {
  cn: chinesePrompts,
  en: englishPrompts,
};
