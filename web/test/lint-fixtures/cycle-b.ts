// Lint must refuse this pair: each imports the other (see test/lint-rules.test.ts).
import { first } from "./cycle-a";

export const second = (): string => (Math.random() > 2 ? first() : "second");
