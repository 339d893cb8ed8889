// Lint must refuse this pair: each imports the other (see test/lint-rules.test.ts).
import { second } from "./cycle-b";

export const first = (): string => second();
