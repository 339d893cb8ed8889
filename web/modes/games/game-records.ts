// What a scored game keeps in its session's bag under "game".
export interface Player {
  id: string;
  name: string;
  points: number;
}

export interface GameRound {
  /** The line-up at the round's start; `points` is each player's change in this round. */
  players: Player[];
  /** Index into `players`; -1 for no winner. */
  winnerIndex: number;
  winBy: number;
  /** Player index -> the extra amount that player lost to the winner. */
  extraPoints: Record<number, number>;
}

export interface Game {
  players: Player[];
  /** Player id -> that player with its running total. */
  points: Record<string, Player>;
  gameName: string;
  gameId: string;
  rounds: GameRound[];
}

/** The question the game waits on, kept with it so that a reloaded page can ask it again. */
export type PendingStep =
  | { step: "menu" }
  | { step: "round-result" }
  | { step: "win-amount" }
  | { step: "extra-or-conclude" }
  | { step: "extra-who" }
  | { step: "extra-amount"; player: number }
  | { step: "player-out" }
  | { step: "player-in"; bench: string[] };

export interface GameState {
  allPlayers: Player[];
  setup: Game;
  currentGame?: Game;
  pending?: PendingStep;
}

export const GAME_KEY = "game";
export const GAME_NAME = "计分";
