import { newId } from "../../engine/records";
import { GAME_NAME, type Game, type Player } from "./game-records";

const NAMES = ["🐲龙", "🐯虎", "🐼熊", "🐰兔", "🦊狐", "🐱猫"];
const LINE_UP_SIZE = 4;

/** Six players whose ids are drawn once, when the page loads. */
export const defaultPlayers: Player[] = NAMES.map((name) => ({ id: newId(), name, points: 0 }));

export const initialLineUp: Player[] = defaultPlayers.slice(0, LINE_UP_SIZE);

export function freshSetup(gameId: string): Game {
  const players = initialLineUp.map((p) => ({ ...p }));
  return {
    players,
    points: Object.fromEntries(players.map((p) => [p.id, { ...p }])),
    gameName: GAME_NAME,
    gameId,
    rounds: [],
  };
}
