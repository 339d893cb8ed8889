import type { PartialLocaleTable } from "./locale-table";

export const it: PartialLocaleTable = {};
