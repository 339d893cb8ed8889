import type { PartialLocaleTable } from "./locale-table";

export const ko: PartialLocaleTable = {};
