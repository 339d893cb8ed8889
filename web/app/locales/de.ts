import type { PartialLocaleTable } from "./locale-table";

export const de: PartialLocaleTable = {};
