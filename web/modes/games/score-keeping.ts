// One scored game's steps, bound to the session it runs in. The game moves only through its
// prompts: main menu, round result, amounts, round line, or a change of players.
import { clockTime12h } from "../../shared/utils/text";
import { deepClone, newId, type Message, type OptionChoice } from "../../engine/records";
import { updateSessionById } from "../../engine/session/session-writes";
import { defaultPlayers, freshSetup } from "./default-players";
import type { PendingStep, Player } from "./game-records";
import {
  postMessage,
  readGameState,
  updateCurrentGame,
  updateGameState,
  updateLastRound,
  updateScoreStatus,
} from "./game-state";
import { askNumber, askOption, hideOptionPrompt } from "./game-prompts";

export type WinKind = "zero-sum" | "standard";

const doNothing = () => {};

export class ScoreKeeping {
  constructor(
    readonly sessionId: string,
    readonly modeId: string,
    readonly kind: WinKind,
    readonly winQuestion: string,
  ) {}

  private game() {
    return readGameState(this.sessionId)?.currentGame;
  }

  // Every question is noted as the one the game waits on before it is shown.
  private ask(
    pending: PendingStep,
    prompt: string | undefined,
    options: OptionChoice[],
    onChoice: (index: number) => void,
  ): void {
    this.note(pending);
    askOption({
      sessionId: this.sessionId,
      prompt,
      options,
      onConfirm: async ({ index }) => onChoice(index),
    });
  }

  private askAmount(pending: PendingStep, prompt: string, onNumber: (n: number) => void): void {
    this.note(pending);
    askNumber({ sessionId: this.sessionId, prompt, onConfirmNumber: onNumber });
  }

  private note(pending: PendingStep): void {
    updateGameState(this.sessionId, (state) => {
      state.pending = pending;
    });
  }

  /** Asks again the question the game waited on when the page was left, or the main menu. */
  resume(): void {
    const state = readGameState(this.sessionId);
    if (!state?.currentGame) return;
    const pending = state.pending ?? { step: "menu" };
    switch (pending.step) {
      case "round-result":
        return this.askRoundResult();
      case "win-amount":
        return this.askWinAmount();
      case "extra-or-conclude":
        return this.askExtraOrConclude();
      case "extra-who":
        return this.askExtraPoints();
      case "extra-amount":
        return this.askExtraAmount(pending.player);
      case "player-out":
        return this.changePlayers();
      case "player-in":
        return this.askIncoming(state.allPlayers.filter((p) => pending.bench.includes(p.id)));
      default:
        return this.showGameMenu();
    }
  }

  private setNewMessageHandler(handler: (args: { message: Message }) => void): void {
    updateSessionById(this.sessionId, (s) => {
      if (s.mode) s.mode.onNewMessage = handler;
    });
  }

  start(): void {
    updateGameState(this.sessionId, { allPlayers: defaultPlayers, setup: freshSetup(this.modeId) });
    this.newGame();
  }

  newGame(): void {
    postMessage(this.sessionId, "system", `${clockTime12h()} 开始游戏！`, true);
    updateGameState(this.sessionId, (state) => {
      state.currentGame = deepClone(state.setup);
    });
    updateScoreStatus(this.sessionId);
    this.showGameMenu();
  }

  showGameMenu(): void {
    const n = this.game()?.rounds.length ?? 0;
    const first = n > 1 ? { id: "newGame", display: "开始新游戏" } : { id: "changePlayers", display: "换人" };
    this.ask(
      { step: "menu" },
      undefined,
      [first, { id: "askRoundResults", display: `第${n + 1}轮计分`, emphasize: true }],
      (i) => {
        if (i === 1) this.askRoundResults();
        else if (first.id === "newGame") this.newGame();
        else this.changePlayers();
      },
    );
  }

  askRoundResults(): void {
    const game = this.game();
    if (!game) return;
    const players = game.players.map((p) => ({ ...p, points: 0 }));
    updateCurrentGame(this.sessionId, (g) => {
      g.rounds.push({ players, winnerIndex: -1, winBy: 0, extraPoints: {} });
    });
    this.askRoundResult();
  }

  private askRoundResult(): void {
    const players = this.game()?.rounds.at(-1)?.players;
    if (!players) return;
    const options = [{ id: "no-winner", display: "没人赢" }, ...players.map((p) => ({ id: p.id, display: p.name }))];
    this.ask({ step: "round-result" }, "选结果", options, (i) => {
      if (i === 0) {
        this.concludeRound();
        return;
      }
      updateLastRound(this.sessionId, (r) => {
        r.winnerIndex = i - 1;
      });
      hideOptionPrompt();
      this.askWinAmount();
    });
  }

  private askWinAmount(): void {
    const round = this.game()?.rounds.at(-1);
    const winner = round?.players[round.winnerIndex];
    if (!winner) return;
    this.askAmount({ step: "win-amount" }, `${winner.name}${this.winQuestion}`, (x) => this.win(x));
  }

  win(x: number): void {
    updateLastRound(this.sessionId, (r) => {
      r.winBy = x;
      r.players.forEach((p, i) => {
        if (i === r.winnerIndex) p.points = this.kind === "zero-sum" ? x * (r.players.length - 1) : x;
        else p.points = this.kind === "zero-sum" ? -x : 0;
      });
    });
    this.askExtraOrConclude();
  }

  askExtraOrConclude(): void {
    const options = [
      { id: "other-calc", display: "计算其他分数" },
      { id: "conclude-round", display: "本轮计分完毕", emphasize: true },
    ];
    this.ask({ step: "extra-or-conclude" }, undefined, options, (i) =>
      i === 1 ? this.concludeRound() : this.askExtraPoints(),
    );
  }

  askExtraPoints(): void {
    const round = this.game()?.rounds.at(-1);
    if (!round) return;
    this.ask(
      { step: "extra-who" },
      "谁要额外算分？",
      round.players.map((p) => ({ id: p.id, display: p.name })),
      (k) => this.askExtraAmount(k),
    );
  }

  private askExtraAmount(k: number): void {
    this.askAmount({ step: "extra-amount", player: k }, "额外输几分？", (m) => {
      updateLastRound(this.sessionId, (r) => {
        // A player chosen twice loses both amounts, and the round line names their sum.
        r.extraPoints[k] = (r.extraPoints[k] ?? 0) + m;
        r.players[r.winnerIndex].points += m;
        r.players[k].points -= m;
      });
      this.askExtraOrConclude();
    });
  }

  concludeRound(): void {
    const game = this.game();
    const round = game?.rounds.at(-1);
    if (!game || !round) return;
    const n = game.rounds.length;
    let line = `第${n}轮 流局`;
    if (round.winnerIndex >= 0) {
      line = `第${n}轮 ${round.players[round.winnerIndex].name} 赢了 ${round.winBy}`;
      const extras = Object.keys(round.extraPoints)
        .map(Number)
        .sort((a, b) => a - b);
      for (const k of extras) line += `，${round.players[k].name} 额外输了 ${round.extraPoints[k]}`;
    }
    postMessage(this.sessionId, "assistant", line);
    updateCurrentGame(this.sessionId, (g) => {
      for (const p of round.players) if (g.points[p.id]) g.points[p.id].points += p.points;
    });
    updateScoreStatus(this.sessionId);
    this.showGameMenu();
  }

  changePlayers(): void {
    const state = readGameState(this.sessionId);
    const game = state?.currentGame;
    if (!state || !game) return;
    const bench = state.allPlayers.filter((p) => !game.points[p.id]);
    const lineUp = game.players;
    this.ask(
      { step: "player-out" },
      "换下谁？",
      [{ id: "skip", display: "跳过" }, ...lineUp.map((p) => ({ id: p.id, display: p.name }))],
      (i) => {
        if (i >= 1) {
          this.removePlayer(lineUp[i - 1]);
          postMessage(this.sessionId, "assistant", `换下${lineUp[i - 1].name}`);
        }
        this.askIncoming(bench);
      },
    );
  }

  private askIncoming(bench: Player[]): void {
    this.setNewMessageHandler(({ message }) => {
      const player = { id: newId(), name: message.content, points: 0 };
      postMessage(this.sessionId, "assistant", `${player.name}加入！`);
      this.addPlayer(player);
    });
    const options = [{ id: "skip", display: "跳过" }, ...bench.map((p) => ({ id: p.id, display: p.name }))];
    this.ask({ step: "player-in", bench: bench.map((p) => p.id) }, "换上谁？可直接打字", options, (i) => {
      if (i >= 1) {
        const p = bench[i - 1];
        this.addPlayer({ id: p.id, name: p.name, points: 0 });
        postMessage(this.sessionId, "assistant", `换上${p.name}！`);
      }
      hideOptionPrompt();
      this.setNewMessageHandler(doNothing);
      this.showGameMenu();
    });
  }

  addPlayer(player: Player): void {
    updateCurrentGame(this.sessionId, (g) => {
      g.players.push({ ...player });
      g.points[player.id] = { ...player, points: 0 };
    });
    updateScoreStatus(this.sessionId);
  }

  removePlayer(player: Player): void {
    updateCurrentGame(this.sessionId, (g) => {
      g.players = g.players.filter((p) => p.id !== player.id);
      delete g.points[player.id];
    });
    updateScoreStatus(this.sessionId);
  }
}
