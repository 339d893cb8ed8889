import type { PartialLocaleTable } from "./locale-table";

export const ru: PartialLocaleTable = {};
