// Conversations that answer on the page stay local after the page is loaded again: what a reload
// leaves of them is their stored data, which is what these tests start from.
import { beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { atomStore, userInputAtom } from "../../engine/atoms";
import { localModeUnavailableText, submitText } from "../../engine/submit/submit";
import { deepClone, type Mode, type Session } from "../../engine/records";
import { serviceClient } from "../../engine/service/client";
import { useSessionStore } from "../../engine/session/session-state";
import { getSessionById } from "../../engine/session/session-writes";
import { activateMode, resetSession, selectSession } from "../../engine/session/session-lifecycle";
import { putSessions, resetSessionStore, session } from "../../test/session-fixtures";
import { onSessionEvent, type SessionEvent } from "../../engine/session/session-events";
import type { GameState } from "../games/game-records";
import { ZERO_SUM_MODE_ID } from "../games/score-keeping-modes";
import { textTools } from "../tools/text-tool-list";
import { makeTextToolMode } from "../tools/text-tool-mode";
import { provideLocalModes } from "./local-mode-source";
import { modeRegistry, registerBuiltinModes } from "./mode-registry";
import { withMergedSettings } from "./merged-settings";
import { makeUseMarkdownMode } from "./use-markdown-mode";

vi.mock("../../shared/utils/clipboard", () => ({ copyText: vi.fn(async () => true) }));

// Code loaded on first use may take a while on a busy machine.
const LOAD = { timeout: 15_000 };
// The game's code comes in a chunk of its own: once every import has settled, the latest start
// or resume has run.
const gameStarted = () => vi.dynamicImportSettled();

const store = () => useSessionStore.getState();
const lines = (id: string) => getSessionById(id)!.messages.map((m) => m.content);

/** What the next load of the page finds: the sessions as data, no prompts, the given one active. */
function reload(active: number) {
  const stored = deepClone(store().sessions) as Session[];
  resetSessionStore();
  useSessionStore.setState({ sessions: stored, activeSessionIndex: -1 });
  selectSession(active);
}

// The undos the operations offered, in order.
let offers: Extract<SessionEvent, { kind: "undo-offered" }>[] = [];
onSessionEvent((event) => {
  if (event.kind === "undo-offered") offers.push(event);
});

let send: ReturnType<typeof vi.spyOn>;
beforeAll(() => {
  registerBuiltinModes();
  provideLocalModes();
});
beforeEach(() => {
  offers = [];
  send = vi.spyOn(serviceClient.llm, "send").mockResolvedValue(undefined);
});

function startIn(mode: Mode) {
  putSessions([session({ id: "local" }), session({ id: "other" })]);
  activateMode(mode);
}

describe("after a reload", () => {
  const upper = () => makeTextToolMode(textTools.find((t) => t.label === "⬆️ To upper case")!);

  it.each<[string, () => Mode, string, (id: string) => Promise<void>]>([
    [
      "a text tool",
      upper,
      "shout",
      async (id) => void (await vi.waitFor(() => expect(lines(id).at(-1)).toBe("SHOUT"), LOAD)),
    ],
    [
      "the rule-based event parser",
      () => withMergedSettings(modeRegistry.get("Parse event (rule based)")!),
      "Lunch on 12/24 1pm",
      async (id) => void (await vi.waitFor(() => expect(lines(id).at(-1)).toContain("Google Calendar"), LOAD)),
    ],
    [
      "the Markdown mode",
      makeUseMarkdownMode,
      "# a note",
      async (id) => void expect(lines(id).at(-1)).toBe("# a note"),
    ],
  ])("%s answers on the page and sends nothing", async (_label, make, text, answered) => {
    startIn(make());
    reload(0);
    expect(getSessionById("local")!.mode.onNewMessage).toBeUndefined();
    expect(submitText(text, true)).toEqual({ taken: true });
    await answered("local");
    expect(send).not.toHaveBeenCalled();
  });

  it("a text tool stored before conversations were marked as local gets its handler by its label", async () => {
    putSessions([session({ id: "local" }, { id: "⬆️ To upper case", name: "⬆️ To upper case" })]);
    submitText("old", false);
    await vi.waitFor(() => expect(lines("local").at(-1)).toBe("OLD"), LOAD);
    expect(send).not.toHaveBeenCalled();
  });

  it("a local mode whose handler cannot be had sends nothing, keeps the text and says why", () => {
    putSessions([session({ id: "local" }, { id: "A retired tool", name: "A retired tool", answersLocally: true })]);
    atomStore.set(userInputAtom, "private text");
    const outcome = submitText("private text", true);
    expect(outcome).toEqual({ taken: false, unavailable: expect.objectContaining({ id: "A retired tool" }) });
    expect(lines("local")).toEqual([]);
    expect(atomStore.get(userInputAtom)).toBe("private text");
    expect(send).not.toHaveBeenCalled();
    const { unavailable } = outcome as { unavailable: Mode };
    expect(localModeUnavailableText(unavailable)).toMatch(/"A retired tool" answers on this device.*not sent/);
  });

  it("a mode that asks the AI service still does", async () => {
    startIn(withMergedSettings(modeRegistry.get("Brainstorm")!));
    reload(0);
    submitText("an idea", false);
    await vi.waitFor(() => expect(send).toHaveBeenCalledTimes(1));
  });
});

describe("a game after a reload", () => {
  const menu = () => store().optionConfig?.options.map((o) => o.display);
  async function choose(display: string) {
    const { optionConfig } = store();
    const index = optionConfig!.options.findIndex((o) => o.display === display);
    expect(index, `${display} in ${menu()}`).toBeGreaterThanOrEqual(0);
    await optionConfig!.onConfirm({ index, option: optionConfig!.options[index] });
  }
  const game = () => (getSessionById("local")!.store.game as GameState).currentGame!;

  async function startGame() {
    startIn(withMergedSettings(modeRegistry.get(ZERO_SUM_MODE_ID)!));
    await gameStarted();
  }

  it("asks again the question it waited on, and goes on from there", async () => {
    await startGame();
    await choose("第1轮计分");
    const winner = game().players[0].name;
    await choose(winner);
    expect(store().numberConfig?.prompt).toBe(`${winner} 从每个人那里赢了多少？`);
    reload(0);
    await gameStarted();
    expect(store().showNumberControl).toBe(true);
    expect(store().numberConfig?.prompt).toBe(`${winner} 从每个人那里赢了多少？`);
    store().numberConfig!.onConfirmNumber(3);
    await choose("本轮计分完毕");
    expect(lines("local").at(-1)).toBe(`第1轮 ${winner} 赢了 3`);
    expect(game().rounds).toHaveLength(1);
    expect(menu()).toEqual(["换人", "第2轮计分"]);
    expect(send).not.toHaveBeenCalled();
  });

  it("takes up typed player names again, and a text goes nowhere else", async () => {
    await startGame();
    await choose("换人");
    await choose("跳过");
    reload(1);
    selectSession(0);
    await gameStarted();
    expect(store().optionConfig?.prompt).toBe("换上谁？可直接打字");
    submitText("小明", false);
    expect(lines("local").slice(-2)).toEqual(["小明", "小明加入！"]);
    expect(send).not.toHaveBeenCalled();
  });

  it("is taken up when its conversation comes on screen, not while another one is", async () => {
    await startGame();
    reload(1);
    await gameStarted();
    expect(store().showOptionControl).toBe(false);
    selectSession(0);
    await gameStarted();
    expect(store().optionConfig?.sessionId).toBe("local");
    expect(menu()).toEqual(["换人", "第1轮计分"]);
  });

  it("a reset game's undo brings back the old game at the question it waited on", async () => {
    await startGame();
    await choose("第1轮计分");
    resetSession();
    await gameStarted();
    expect(menu()).toEqual(["换人", "第1轮计分"]);
    await vi.waitFor(() => expect(offers).toHaveLength(1));
    offers[0].undo();
    await gameStarted();
    expect(store().optionConfig?.prompt).toBe("选结果");
    expect(game().rounds).toHaveLength(1);
  });
});
