import type { Mode } from "../../engine/records";

export const ZERO_SUM_MODE_ID = "零和计分（麻将，扑克等）Zero-sum Points";
export const STANDARD_MODE_ID = "标准计分（记账）Standard Points";

export const scoreKeepingModes: Mode[] = [
  { id: ZERO_SUM_MODE_ID, onActivate: () => {}, onNewMessage: () => {} },
  { id: STANDARD_MODE_ID, onActivate: () => {}, onNewMessage: () => {} },
];
