import type { PartialLocaleTable } from "./locale-table";

export const jp: PartialLocaleTable = {};
