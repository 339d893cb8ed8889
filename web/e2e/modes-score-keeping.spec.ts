import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { bubbles, chatReady, input, lastBubble, send } from "./chat/chat-helpers";
import { activeStoredSession, startMode } from "./modes/mode-helpers";
import { runCommand } from "./palette/palette-helpers";

const ZERO_SUM = "零和计分（麻将，扑克等）Zero-sum Points";
const [A, B, C, D] = ["🐲龙", "🐯虎", "🐼熊", "🐰兔"];

const option = (page: Page, name: string) => page.getByRole("button", { name, exact: true });
const numberInput = (page: Page) => page.locator("#number-input");
const rows = (page: Page) => page.getByTestId("chat-item");

/** Keys of the prompts act only outside the fields, as after a click on the page. */
async function leaveFields(page: Page) {
  await page.evaluate(() => (document.activeElement as HTMLElement | null)?.blur());
}

async function totals(page: Page) {
  const game = (await activeStoredSession(page)).store.game!.currentGame!;
  return Object.values(game.points).map((p) => [p.name, p.points]);
}

test.describe("score keeping", () => {
  test.beforeEach(async ({ page }) => {
    await signIn(page);
    await chatReady(page);
    await startMode(page, ZERO_SUM, "new-session");
    await expect(lastBubble(page)).toContainText("开始游戏！");
  });

  test("a whole game with buttons, digit keys and the number prompt; typed sentences move nothing", async ({
    page,
  }) => {
    await expect(option(page, "换人")).toBeVisible();
    await expect(option(page, "第1轮计分")).toBeVisible();

    // A sentence with digits and spaces typed in the chat input stays a message and moves nothing.
    await input(page).pressSequentially("2 rounds 1 more");
    await expect(option(page, "第1轮计分")).toBeVisible();
    await input(page).press("Enter");
    await expect(lastBubble(page)).toContainText("2 rounds 1 more");
    await expect(bubbles(page)).toHaveCount(2);
    await expect(option(page, "换人")).toBeVisible();
    await expect(option(page, "没人赢")).toBeHidden();

    // Digit 2 takes the second option; the winner by its button; the amount in the number prompt.
    await leaveFields(page);
    await page.keyboard.press("Digit2");
    await expect(page.getByText("选结果")).toBeVisible();
    await option(page, A).click();
    await expect(page.getByText(`${A} 从每个人那里赢了多少？`)).toBeVisible();
    await numberInput(page).fill("5");
    await option(page, "确认").click();
    // Extra points: Digit 1, then B, then 2 confirmed with Space in the number input.
    await expect(option(page, "本轮计分完毕")).toBeVisible();
    await leaveFields(page);
    await page.keyboard.press("Digit1");
    await expect(page.getByText("谁要额外算分？")).toBeVisible();
    await option(page, B).click();
    await expect(page.getByText("额外输几分？")).toBeVisible();
    await numberInput(page).fill("2");
    await numberInput(page).press("Space");
    // Space outside a field takes the last, suggested option.
    await expect(option(page, "本轮计分完毕")).toBeVisible();
    await leaveFields(page);
    await page.keyboard.press("Space");
    await expect(lastBubble(page)).toHaveText(new RegExp(`第1轮 ${A} 赢了 5，${B} 额外输了 2`));
    expect(await totals(page)).toEqual([
      [A, 17],
      [B, -7],
      [C, -5],
      [D, -5],
    ]);

    await option(page, "第2轮计分").click();
    await option(page, "没人赢").click();
    await expect(lastBubble(page)).toContainText("第2轮 流局");
    await expect(option(page, "开始新游戏")).toBeVisible();
    await option(page, "第3轮计分").click();
    await option(page, D).click();
    await numberInput(page).fill("1");
    await option(page, "确认").click();
    await option(page, "本轮计分完毕").click();
    await expect(lastBubble(page)).toContainText(`第3轮 ${D} 赢了 1`);
    const end = await totals(page);
    expect(end).toEqual([
      [A, 16],
      [B, -8],
      [C, -6],
      [D, -2],
    ]);
    expect(end.reduce((sum, [, t]) => sum + Number(t), 0)).toBe(0);
    expect((await activeStoredSession(page)).messages.map((m) => m.role)).toEqual([
      "system",
      "user",
      "assistant",
      "assistant",
      "assistant",
    ]);
  });

  test("one Space press acts once: it picks the winner, and the amount waits in a focused prompt at 0", async ({
    page,
  }) => {
    await option(page, "第1轮计分").click();
    await expect(page.getByText("选结果")).toBeVisible();
    await leaveFields(page);
    await page.keyboard.press("Space");
    // Space took the last option, D; the number prompt it opened did not take the same press.
    await expect(page.getByText(`${D} 从每个人那里赢了多少？`)).toBeInViewport();
    await expect(numberInput(page)).toBeFocused();
    await expect(numberInput(page)).toHaveValue("0");
    await expect(option(page, "本轮计分完毕")).toBeHidden();
    let round = (await activeStoredSession(page)).store.game!.currentGame!.rounds.at(-1) as {
      winnerIndex: number;
      winBy: number;
    };
    expect([round.winnerIndex, round.winBy]).toEqual([3, 0]);

    // A decimal is kept as typed and not confirmed; a whole number is, with Enter.
    await numberInput(page).fill("2.5");
    await expect(numberInput(page)).toHaveValue("2.5");
    await numberInput(page).press("Enter");
    await expect(page.getByText("请输入整数")).toBeVisible();
    await expect(page.getByText(`${D} 从每个人那里赢了多少？`)).toBeVisible();
    await numberInput(page).fill("4");
    await numberInput(page).press("Enter");
    await expect(option(page, "本轮计分完毕")).toBeVisible();

    // The same at the extra points: Space picks the last player and the amount is still asked.
    await option(page, "计算其他分数").click();
    await expect(page.getByText("谁要额外算分？")).toBeVisible();
    await leaveFields(page);
    await page.keyboard.press("Space");
    await expect(page.getByText("额外输几分？")).toBeInViewport();
    await expect(numberInput(page)).toBeFocused();
    await expect(numberInput(page)).toHaveValue("0");
    await page.keyboard.type("1");
    await page.keyboard.press("Space");
    await expect(option(page, "本轮计分完毕")).toBeVisible();
    await option(page, "本轮计分完毕").click();
    await expect(lastBubble(page)).toHaveText(new RegExp(`第1轮 ${D} 赢了 4，${D} 额外输了 1`));
    round = (await activeStoredSession(page)).store.game!.currentGame!.rounds.at(-1) as {
      winnerIndex: number;
      winBy: number;
    };
    expect(round.winBy).toBe(4);
  });

  test("an amount typed and left unconfirmed belongs to its question: after a restart the next starts at 0", async ({
    page,
  }) => {
    await option(page, "第1轮计分").click();
    await option(page, A).click();
    await numberInput(page).fill("7");
    await runCommand(page, "Reset session");
    await expect(lastBubble(page)).toContainText("开始游戏！");
    await expect(numberInput(page)).toBeHidden();
    await option(page, "第1轮计分").click();
    await option(page, B).click();
    await expect(numberInput(page)).toHaveValue("0");
    await leaveFields(page);
    await page.keyboard.press("Space");
    await expect(option(page, "本轮计分完毕")).toBeVisible();
    const round = (await activeStoredSession(page)).store.game!.currentGame!.rounds.at(-1) as { winBy: number };
    expect(round.winBy).toBe(0);
  });

  test("a reset while typed players are awaited ends that: later sentences stay messages", async ({ page }) => {
    await option(page, "换人").click();
    await option(page, "跳过").click();
    await expect(page.getByText("换上谁？可直接打字")).toBeVisible();
    await runCommand(page, "Reset session");
    await expect(option(page, "第1轮计分")).toBeVisible();
    await send(page, "just chatting");
    await expect(lastBubble(page)).toContainText("just chatting");
    await expect(page.getByText("just chatting加入！")).toHaveCount(0);
    expect(await totals(page)).toEqual([
      [A, 0],
      [B, 0],
      [C, 0],
      [D, 0],
    ]);
    await expect(bubbles(page)).toHaveCount(2);
  });

  test("switching sessions mid-game hides the prompt there and brings it back with the game", async ({ page }) => {
    await option(page, "第1轮计分").click();
    await expect(page.getByText("选结果")).toBeVisible();
    const gameRow = rows(page).filter({ hasText: "零和计分" });
    const otherRow = rows(page).filter({ hasNotText: "零和计分" });
    await otherRow.getByRole("button").first().click();
    await expect(page.getByText("选结果")).toBeHidden();
    await expect(option(page, A)).toBeHidden();
    const otherBefore = (await activeStoredSession(page)).messages.length;
    await leaveFields(page);
    await page.keyboard.press("Digit2");
    await page.keyboard.press("Space");
    expect((await activeStoredSession(page)).messages).toHaveLength(otherBefore);
    expect((await activeStoredSession(page)).store.game).toBeUndefined();

    await gameRow.getByRole("button").first().click();
    await expect(page.getByText("选结果")).toBeVisible();
    await option(page, B).click();
    await numberInput(page).fill("3");
    await option(page, "确认").click();
    await option(page, "本轮计分完毕").click();
    await expect(lastBubble(page)).toContainText(`第1轮 ${B} 赢了 3`);
    expect(await totals(page)).toEqual([
      [A, -3],
      [B, 9],
      [C, -3],
      [D, -3],
    ]);
    await send(page, "just a note");
    await expect(lastBubble(page)).toContainText("just a note");
  });
});
