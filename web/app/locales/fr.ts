import type { PartialLocaleTable } from "./locale-table";

export const fr: PartialLocaleTable = {};
