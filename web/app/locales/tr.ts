import type { PartialLocaleTable } from "./locale-table";

export const tr: PartialLocaleTable = {};
