import type { PartialLocaleTable } from "./locale-table";

export const tw: PartialLocaleTable = {};
