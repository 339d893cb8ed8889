import type { PartialLocaleTable } from "./locale-table";

export const id: PartialLocaleTable = {};
