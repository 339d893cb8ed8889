import type { PartialLocaleTable } from "./locale-table";

export const no: PartialLocaleTable = {};
