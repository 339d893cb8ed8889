// The shape every language table shares, derived from the English table.
import type { en } from "./en";

export type LocaleTable = typeof en;

type Leaf = string | ((...args: never[]) => string);

// Every key optional, but a leaf keeps its English kind (text, or function with the same arguments).
type DeepPartial<T> = {
  [K in keyof T]?: T[K] extends Leaf ? T[K] : DeepPartial<T[K]>;
};

export type PartialLocaleTable = DeepPartial<LocaleTable>;
