import { Locale } from "../../shared/locales/locale";
import { toast } from "../../shared/ui/toast";
import { sharedChunk } from "../../shared/utils/chunk-load";
import type { Mode, Session } from "../../engine/records";
import { getCurrentSession } from "../../engine/session/session-reads";
import { updateSessionById } from "../../engine/session/session-writes";
import { GAME_KEY, type GameState } from "./game-records";
import type { WinKind } from "./score-keeping";

export const ZERO_SUM_MODE_ID = "零和计分（麻将，扑克等）Zero-sum Points";
export const STANDARD_MODE_ID = "标准计分（记账）Standard Points";

const loadGame = sharedChunk(() => import("./score-keeping"));

/** While a game runs, a submitted text stays as the user's message and nothing answers it. */
const ignoreMessages = () => {};

const games = new Map<string, { kind: WinKind; winQuestion: string }>();

/**
 * Takes up the game of a session in a score-keeping mode where it stood: the question it waited
 * on is asked again (after a reload, say, which took the prompt's handlers).
 */
export function resumeGame(session: Session): void {
  const game = session.mode ? games.get(session.mode.id) : undefined;
  const state = session.store?.[GAME_KEY] as GameState | undefined;
  if (!game || !state?.currentGame) return;
  const modeId = session.mode.id;
  void loadGame().then(
    ({ ScoreKeeping }) => new ScoreKeeping(session.id, modeId, game.kind, game.winQuestion).resume(),
    (error: unknown) => {
      console.error("[Modes] Score keeping failed to load:", error);
      toast(Locale.Notices.ChunkFailed);
    },
  );
}

function scoreKeepingMode(id: string, kind: WinKind, winQuestion: string): Mode {
  games.set(id, { kind, winQuestion });
  return {
    id,
    // The game is bound to the session the mode is activated in, so it may start once its code
    // has loaded: the page does not carry it until a game is played.
    onActivate: () => {
      const session = getCurrentSession();
      if (!session) return;
      // A reset copies the session's mode, with any handler a game step put there (typed player
      // names): every start ends that at once.
      updateSessionById(session.id, (s) => {
        if (s.mode) s.mode.onNewMessage = ignoreMessages;
      });
      void loadGame().then(
        ({ ScoreKeeping }) => new ScoreKeeping(session.id, id, kind, winQuestion).start(),
        (error: unknown) => {
          console.error("[Modes] Score keeping failed to load:", error);
          toast(Locale.Notices.ChunkFailed);
        },
      );
    },
    onNewMessage: ignoreMessages,
  };
}

export const scoreKeepingModes: Mode[] = [
  scoreKeepingMode(ZERO_SUM_MODE_ID, "zero-sum", " 从每个人那里赢了多少？"),
  scoreKeepingMode(STANDARD_MODE_ID, "standard", " 赢了多少？"),
];
