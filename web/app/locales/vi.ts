import type { PartialLocaleTable } from "./locale-table";

export const vi: PartialLocaleTable = {};
