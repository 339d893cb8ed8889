import { describe, expect, it, vi } from "vitest";
import { submitText } from "../../engine/submit/submit";
import { useSessionStore } from "../../engine/session/session-state";
import { getCurrentSession } from "../../engine/session/session-reads";
import { getSessionById } from "../../engine/session/session-writes";
import { activateMode, resetSession, selectSession } from "../../engine/session/session-lifecycle";
import { putSessions, session } from "../../test/session-fixtures";
import { defaultPlayers } from "./default-players";
import type { GameState } from "./game-records";
import { scoreKeepingModes, STANDARD_MODE_ID, ZERO_SUM_MODE_ID } from "./score-keeping-modes";

vi.mock("../../shared/ui/toast", () => ({ toast: vi.fn() }));

// The game's code comes in a chunk of its own: once every import has settled, the latest start
// or resume has run.
const gameStarted = () => vi.dynamicImportSettled();

const [A, B, C, D, E] = defaultPlayers.map((p) => p.name);
const modeOf = (id: string) => scoreKeepingModes.find((m) => m.id === id)!;
const store = () => useSessionStore.getState();

function game(sessionId = "game") {
  return (getSessionById(sessionId)!.store.game as GameState).currentGame!;
}
const menu = () => store().optionConfig!.options.map((o) => o.display);
const lines = (sessionId = "game") => getSessionById(sessionId)!.messages.map((m) => m.content);
const totals = () => Object.values(game().points).map((p) => [p.name, p.points]);

/** Chooses the shown option with that text, as a click on its button would. */
async function choose(display: string) {
  const { optionConfig, showOptionControl } = store();
  expect(showOptionControl).toBe(true);
  const index = optionConfig!.options.findIndex((o) => o.display === display);
  expect(index, `option ${display} in ${menu().join(",")}`).toBeGreaterThanOrEqual(0);
  await optionConfig!.onConfirm({ index, option: optionConfig!.options[index] });
}

function enter(n: number) {
  const { numberConfig, showNumberControl } = store();
  expect(showNumberControl).toBe(true);
  numberConfig!.onConfirmNumber(n);
  useSessionStore.setState({ showNumberControl: false });
}

async function start(id: string) {
  putSessions([session({ id: "game" }), session({ id: "other" })]);
  activateMode({ ...modeOf(id) });
  await gameStarted();
}

describe("zero-sum score keeping through a whole game", () => {
  it("scores rounds with extras and draws, keeps totals at zero sum and offers the menu of each stage", async () => {
    await start(ZERO_SUM_MODE_ID);
    expect(lines()).toHaveLength(1);
    expect(lines()[0]).toMatch(/ 开始游戏！$/);
    expect(getCurrentSession()!.messages[0].role).toBe("system");
    expect(menu()).toEqual(["换人", "第1轮计分"]);
    expect(store().optionConfig!.options[1].emphasize).toBe(true);
    expect(store().optionConfig!.prompt).toBeUndefined();

    await choose("第1轮计分");
    expect(store().optionConfig!.prompt).toBe("选结果");
    expect(menu()).toEqual(["没人赢", A, B, C, D]);
    await choose(A);
    expect(store().showOptionControl).toBe(false);
    expect(store().numberConfig!.prompt).toBe(`${A} 从每个人那里赢了多少？`);
    enter(5);
    expect(game().rounds[0].players.map((p) => p.points)).toEqual([15, -5, -5, -5]);
    expect(menu()).toEqual(["计算其他分数", "本轮计分完毕"]);
    await choose("计算其他分数");
    expect(store().optionConfig!.prompt).toBe("谁要额外算分？");
    await choose(B);
    expect(store().numberConfig!.prompt).toBe("额外输几分？");
    enter(2);
    await choose("本轮计分完毕");
    expect(lines().at(-1)).toBe(`第1轮 ${A} 赢了 5，${B} 额外输了 2`);
    expect(totals()).toEqual([
      [A, 17],
      [B, -7],
      [C, -5],
      [D, -5],
    ]);
    expect(menu()).toEqual(["换人", "第2轮计分"]);

    await choose("第2轮计分");
    await choose("没人赢");
    expect(lines().at(-1)).toBe("第2轮 流局");
    expect(totals()).toEqual([
      [A, 17],
      [B, -7],
      [C, -5],
      [D, -5],
    ]);
    expect(menu()).toEqual(["开始新游戏", "第3轮计分"]);

    await choose("第3轮计分");
    await choose(D);
    enter(3);
    await choose("本轮计分完毕");
    expect(totals()).toEqual([
      [A, 14],
      [B, -10],
      [C, -8],
      [D, 4],
    ]);
    expect(totals().reduce((sum, [, t]) => sum + Number(t), 0)).toBe(0);
    expect(getCurrentSession()!.status).toEqual([
      { text: `${A}: ` },
      { text: "14", style: { color: "green", fontWeight: "bold" } },
      { text: `${D}: ` },
      { text: "4", style: { color: "green", fontWeight: "bold" } },
      { text: `${C}: ` },
      { text: "-8", style: { color: "red", fontWeight: "bold" } },
      { text: `${B}: ` },
      { text: "-10", style: { color: "red", fontWeight: "bold" } },
    ]);

    await choose("开始新游戏");
    expect(lines()).toHaveLength(1);
    expect(lines()[0]).toMatch(/ 开始游戏！$/);
    expect(totals()).toEqual([
      [A, 0],
      [B, 0],
      [C, 0],
      [D, 0],
    ]);
    expect(game().rounds).toEqual([]);
    expect(menu()).toEqual(["换人", "第1轮计分"]);
  });

  it("a negative amount moves points from the winner to the others", async () => {
    await start(ZERO_SUM_MODE_ID);
    await choose("第1轮计分");
    await choose(C);
    enter(-2);
    await choose("本轮计分完毕");
    expect(totals()).toEqual([
      [A, 2],
      [B, 2],
      [C, -6],
      [D, 2],
    ]);
  });

  it("the same player chosen twice for extras loses both amounts and the line names their sum", async () => {
    await start(ZERO_SUM_MODE_ID);
    await choose("第1轮计分");
    await choose(A);
    enter(1);
    for (const amount of [2, 3]) {
      await choose("计算其他分数");
      await choose(C);
      enter(amount);
    }
    await choose("本轮计分完毕");
    expect(lines().at(-1)).toBe(`第1轮 ${A} 赢了 1，${C} 额外输了 5`);
    expect(totals()).toEqual([
      [A, 8],
      [B, -1],
      [C, -6],
      [D, -1],
    ]);
  });
});

describe("standard score keeping", () => {
  it("only the winner gains, and zero totals are black", async () => {
    await start(STANDARD_MODE_ID);
    await choose("第1轮计分");
    await choose(A);
    expect(store().numberConfig!.prompt).toBe(`${A} 赢了多少？`);
    enter(5);
    expect(game().rounds[0].players.map((p) => p.points)).toEqual([5, 0, 0, 0]);
    await choose("本轮计分完毕");
    expect(lines().at(-1)).toBe(`第1轮 ${A} 赢了 5`);
    expect(getCurrentSession()!.status.slice(0, 4)).toEqual([
      { text: `${A}: ` },
      { text: "5", style: { color: "green", fontWeight: "bold" } },
      { text: `${B}: ` },
      { text: "0", style: { color: "black", fontWeight: "bold" } },
    ]);
  });
});

describe("changing players", () => {
  it("takes one off, offers the bench without them, adds typed names and a bench player", async () => {
    await start(STANDARD_MODE_ID);
    await choose("换人");
    expect(store().optionConfig!.prompt).toBe("换下谁？");
    expect(menu()).toEqual(["跳过", A, B, C, D]);
    await choose(B);
    expect(lines().at(-1)).toBe(`换下${B}`);
    expect(store().optionConfig!.prompt).toBe("换上谁？可直接打字");
    expect(menu()).toEqual(["跳过", E, defaultPlayers[5].name]);

    expect(submitText("小明", false)).toEqual({ taken: true });
    expect(lines().slice(-2)).toEqual(["小明", "小明加入！"]);
    expect(store().optionConfig!.prompt).toBe("换上谁？可直接打字");
    await choose(E);
    expect(lines().at(-1)).toBe(`换上${E}！`);
    expect(game().players.map((p) => p.name)).toEqual([A, C, D, "小明", E]);
    expect(totals()).toEqual([
      [A, 0],
      [C, 0],
      [D, 0],
      ["小明", 0],
      [E, 0],
    ]);
    expect(menu()).toEqual(["换人", "第1轮计分"]);

    // The typed-name handler is gone again: a sentence now stays unanswered.
    submitText("好了", false);
    expect(lines().at(-1)).toBe("好了");
  });

  it("a reset while typed names are awaited ends that: later texts stay unanswered", async () => {
    await start(STANDARD_MODE_ID);
    await choose("换人");
    await choose("跳过");
    expect(store().optionConfig!.prompt).toBe("换上谁？可直接打字");
    resetSession();
    // Whatever is typed while the new game's code is being fetched is not a player either.
    submitText("just chatting", false);
    await gameStarted();
    submitText("still chatting", false);
    expect(lines()).toEqual([expect.stringMatching(/ 开始游戏！$/), "still chatting"]);
    expect(game().players.map((p) => p.name)).toEqual([A, B, C, D]);
    expect(menu()).toEqual(["换人", "第1轮计分"]);
  });

  it("skipping both questions keeps the line-up", async () => {
    await start(ZERO_SUM_MODE_ID);
    await choose("换人");
    await choose("跳过");
    await choose("跳过");
    expect(game().players.map((p) => p.name)).toEqual([A, B, C, D]);
    expect(menu()).toEqual(["换人", "第1轮计分"]);
  });
});

describe("a game belongs to its session", () => {
  it("a text typed during a game stays as the user's message and gets no answer", async () => {
    await start(ZERO_SUM_MODE_ID);
    submitText("1 2 3", false);
    expect(lines()).toHaveLength(2);
    expect(getCurrentSession()!.messages.at(-1)).toMatchObject({ role: "user", content: "1 2 3" });
  });

  it("prompts carry the session that asked, and answers land there while another session is active", async () => {
    await start(ZERO_SUM_MODE_ID);
    await choose("第1轮计分");
    expect(store().optionConfig!.sessionId).toBe("game");
    selectSession(1);
    await choose(A);
    expect(store().numberConfig!.sessionId).toBe("game");
    enter(1);
    await choose("本轮计分完毕");
    expect(lines("game").at(-1)).toBe(`第1轮 ${A} 赢了 1`);
    expect(lines("other")).toEqual([]);
    expect(getSessionById("other")!.store).toEqual({});
  });

  it("a mode activated in another session leaves the game's prompt for when the user comes back", async () => {
    await start(ZERO_SUM_MODE_ID);
    await choose("第1轮计分");
    selectSession(1);
    activateMode({ id: "elsewhere", context: [{ role: "user", content: "hi" }] });
    selectSession(0);
    expect(store().optionConfig!.prompt).toBe("选结果");
    await choose(B);
    expect(store().numberConfig!.prompt).toBe(`${B} 从每个人那里赢了多少？`);
    activateMode({ ...modeOf(STANDARD_MODE_ID) });
    expect(store().showNumberControl).toBe(false);
    await gameStarted();
    expect(menu()).toEqual(["换人", "第1轮计分"]);
  });

  it("an answer after its session was deleted changes nothing and does not throw", async () => {
    await start(ZERO_SUM_MODE_ID);
    await choose("第1轮计分");
    const { optionConfig } = store();
    putSessions([session({ id: "other" })]);
    await optionConfig!.onConfirm({ index: 1, option: optionConfig!.options[1] });
    expect(getSessionById("other")!.messages).toEqual([]);
  });
});
