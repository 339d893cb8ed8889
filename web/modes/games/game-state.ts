// Reads and writes of a session's game, always by session id, so a game keeps to its own
// conversation whichever session is active.
import { newMessage, type Role, type StatusItem } from "../../engine/records";
import { useSessionStore } from "../../engine/session/session-state";
import { getSessionById, replaceMessagesIn, updateSessionById } from "../../engine/session/session-writes";
import { announceNewest } from "../../engine/session/session-events";
import { GAME_KEY, type Game, type GameRound, type GameState } from "./game-records";

export function readGameState(sessionId: string): GameState | undefined {
  return getSessionById(sessionId)?.store?.[GAME_KEY] as GameState | undefined;
}

/** Merges fields into, or applies a mutator to, the session's game, creating it when absent. */
export function updateGameState(sessionId: string, change: Partial<GameState> | ((state: GameState) => void)): void {
  updateSessionById(sessionId, (s) => {
    s.store ??= {};
    const state = (s.store[GAME_KEY] ?? {}) as GameState;
    if (typeof change === "function") change(state);
    else Object.assign(state, change);
    s.store[GAME_KEY] = state;
  });
}

export function updateCurrentGame(sessionId: string, mutator: (game: Game) => void): void {
  updateGameState(sessionId, (state) => {
    if (state.currentGame) mutator(state.currentGame);
  });
}

export function updateLastRound(sessionId: string, mutator: (round: GameRound) => void): void {
  updateCurrentGame(sessionId, (game) => {
    const round = game.rounds.at(-1);
    if (round) mutator(round);
  });
}

function isActive(sessionId: string): boolean {
  const { sessions, activeSessionIndex } = useSessionStore.getState();
  return sessions[activeSessionIndex]?.id === sessionId;
}

export function postMessage(sessionId: string, role: Role, content: string, replace = false): void {
  updateSessionById(sessionId, (s) => {
    const message = newMessage({ role, content });
    if (replace) replaceMessagesIn(s, [message]);
    else s.messages.push(message);
  });
  if (isActive(sessionId)) announceNewest();
}

function colourOf(total: number): string {
  if (total < 0) return "red";
  if (total > 0) return "green";
  return "black";
}

/** Name and total of each player, highest total first; equal totals keep the order of joining. */
export function scoreStatus(game: Game): StatusItem[] {
  const players = Object.values(game.points);
  const ranked = players.map((p, i) => ({ p, i })).sort((a, b) => b.p.points - a.p.points || a.i - b.i);
  return ranked.flatMap(({ p }) => [
    { text: `${p.name}: ` },
    { text: String(p.points), style: { color: colourOf(p.points), fontWeight: "bold" } },
  ]);
}

export function updateScoreStatus(sessionId: string): void {
  const game = readGameState(sessionId)?.currentGame;
  if (!game) return;
  updateSessionById(sessionId, (s) => {
    s.status = scoreStatus(game);
  });
}
