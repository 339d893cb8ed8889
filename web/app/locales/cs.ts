import type { PartialLocaleTable } from "./locale-table";

export const cs: PartialLocaleTable = {};
