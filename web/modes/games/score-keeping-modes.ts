import type { Mode } from "../../engine/records";
import { getCurrentSession } from "../../engine/session/session-store";
import { ScoreKeeping, type WinKind } from "./score-keeping";

export const ZERO_SUM_MODE_ID = "零和计分（麻将，扑克等）Zero-sum Points";
export const STANDARD_MODE_ID = "标准计分（记账）Standard Points";

function scoreKeepingMode(id: string, kind: WinKind, winQuestion: string): Mode {
  return {
    id,
    // A game starts in the session the mode is activated in, and stays bound to it.
    onActivate: () => {
      const session = getCurrentSession();
      if (session) new ScoreKeeping(session.id, id, kind, winQuestion).start();
    },
    onNewMessage: () => {},
  };
}

export const scoreKeepingModes: Mode[] = [
  scoreKeepingMode(ZERO_SUM_MODE_ID, "zero-sum", " 从每个人那里赢了多少？"),
  scoreKeepingMode(STANDARD_MODE_ID, "standard", " 赢了多少？"),
];
