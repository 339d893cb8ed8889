import type { PartialLocaleTable } from "./locale-table";

export const es: PartialLocaleTable = {};
