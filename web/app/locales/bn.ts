import type { PartialLocaleTable } from "./locale-table";

export const bn: PartialLocaleTable = {};
