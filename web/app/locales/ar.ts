import type { PartialLocaleTable } from "./locale-table";

export const ar: PartialLocaleTable = {};
