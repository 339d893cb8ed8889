// What reaches the AI service as a conversation goes on: the user's newest question after resets
// and cleared contexts, every older message in the memory once, and nothing at all from a
// conversation that answers on the page.
import type { Page, Request } from "@playwright/test";
import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { bubbles, chatReady, input, lastBubble, send } from "./chat/chat-helpers";
import { seedSession, seedSessions } from "./chat/seed";
import { waitForReplyEnd } from "./conversations/helpers";
import { activeStoredSession, startMode, startTextTool } from "./modes/mode-helpers";
import { runCommand } from "./palette/palette-helpers";

interface Sent {
  role: string;
  content: string;
}
const SUMMARIZE = "Summarize the discussion briefly in 200 words or less to use as a prompt for future context.";

/** Every request the page sends to the AI service, replies and summaries apart. */
function serviceRequests(page: Page) {
  const replies: Sent[][] = [];
  const summaries: Sent[][] = [];
  page.on("request", (request: Request) => {
    if (!request.url().endsWith("/api/chat") || request.method() !== "POST") return;
    const messages = (request.postDataJSON() as { messages: Sent[] }).messages;
    (messages.at(-1)?.content === SUMMARIZE ? summaries : replies).push(messages);
  });
  return { replies, summaries };
}

const toastWith = (page: Page, text: string | RegExp) => page.getByRole("status").filter({ hasText: text });

async function ask(page: Page, text: string) {
  const before = await bubbles(page).count();
  await send(page, text);
  await expect(bubbles(page)).toHaveCount(before + 2);
  await waitForReplyEnd(page);
}

test.describe("the newest question always goes", () => {
  test("in a seeding mode, after Clear Context and Reset session", async ({ page }) => {
    const sent = serviceRequests(page);
    await signIn(page);
    await chatReady(page);
    await runCommand(page, "Expert coder");
    await expect(bubbles(page)).toHaveCount(1);
    await ask(page, "first question");
    await ask(page, "second question");
    await runCommand(page, "Clear Context");
    await expect(lastBubble(page)).toContainText("Context Cleared");
    await runCommand(page, "Reset session");
    await expect(bubbles(page)).toHaveCount(1);
    await expect(page.getByText("Context Cleared")).toHaveCount(0);
    await expect(toastWith(page, "Reset Session")).toBeVisible();

    await ask(page, "third question after reset");
    const last = sent.replies.at(-1)!;
    expect(last.at(-1)).toEqual({ role: "user", content: "third question after reset" });
    expect(last.map((m) => m.content).join("\n")).not.toContain("first question");
  });

  test("Reset session keeps the conversation of a mode without seed messages, and Revert undoes a seeding reset", async ({
    page,
  }) => {
    const talk = [
      { role: "user" as const, content: "my own first" },
      { role: "assistant" as const, content: "an answer" },
      { role: "user" as const, content: "my own second" },
      { role: "assistant" as const, content: "another answer" },
      { role: "user" as const, content: "my own third" },
    ];
    const mine = {
      ...seedSession("Mine", talk),
      mode: {
        id: "user-mode-id-000000001",
        name: "Mine",
        context: [],
        useGlobalConfig: true,
        AIModelSettings: { historyMessageCount: 4, sendMemory: false },
      },
    };
    await seedSessions(page, [mine]);
    await signIn(page);
    await chatReady(page);
    await expect(bubbles(page)).toHaveCount(5);
    await runCommand(page, "Reset session");
    await expect(bubbles(page)).toHaveCount(5);
    expect((await activeStoredSession(page)).messages.map((m) => m.content)).toEqual(talk.map((m) => m.content));
    await expect(toastWith(page, "Reset Session")).toHaveCount(0);

    // A seeding mode's reset replaces the conversation; its Revert puts it back whole.
    await startMode(page, "Python script writer", "current-session");
    await ask(page, "write a script");
    await runCommand(page, "Reset session");
    await expect(bubbles(page)).toHaveCount(1);
    await toastWith(page, "Reset Session").getByRole("button", { name: "Revert" }).click();
    await expect(bubbles(page)).toHaveCount(3);
    await expect(bubbles(page).nth(1)).toContainText("write a script");
  });
});

test("with memory on, every message that leaves the window reaches one summary", async ({ page }) => {
  const sent = serviceRequests(page);
  await signIn(page);
  await chatReady(page);
  await runCommand(page, "Fast AI (with memory)");
  for (let i = 1; i <= 7; i++) await ask(page, `question ${i}`);
  // The summaries come back beside the replies; the last one may still be on its way.
  await expect
    .poll(async () => ((await activeStoredSession(page)) as unknown as { summarizedUntil: number }).summarizedUntil)
    .toBeGreaterThan(8);
  const stored = (await activeStoredSession(page)) as unknown as {
    summarizedUntil: number;
    memory: string;
    messages: Sent[];
  };
  const covered = stored.messages.slice(0, stored.summarizedUntil).map((m) => m.content);
  const inSummaries = sent.summaries.flatMap((list) => list.slice(1, -1).map((m) => m.content));
  for (const content of covered)
    expect(
      inSummaries.filter((c) => c === content),
      content.slice(0, 40),
    ).toHaveLength(1);
  // Questions and answers alike: the greeting, then each question with its answer.
  expect(covered.filter((c) => c.startsWith("question ")).length).toBeGreaterThanOrEqual(4);
  expect(covered.filter((c) => !c.startsWith("question ")).length).toBeGreaterThanOrEqual(4);
  expect(stored.memory).toContain("The user asked about");
});

test.describe("conversations that answer on the page, after the page loads again", () => {
  test("a text tool answers again and sends nothing", async ({ page }) => {
    const sent = serviceRequests(page);
    await signIn(page);
    await chatReady(page);
    await startTextTool(page, "⬇️ To lower case");
    await send(page, "QUIET");
    await expect(lastBubble(page)).toHaveText(/quiet/);
    await page.reload();
    await chatReady(page);
    await send(page, "STILL PRIVATE");
    await expect(lastBubble(page)).toContainText("still private");
    expect(sent.replies).toEqual([]);
    expect(sent.summaries).toEqual([]);
  });

  test("a game asks its question again and goes on", async ({ page }) => {
    await signIn(page);
    await chatReady(page);
    await startMode(page, "标准计分（记账）Standard Points", "new-session");
    await page.getByRole("button", { name: "第1轮计分", exact: true }).click();
    await expect(page.getByText("选结果")).toBeVisible();
    await page.reload();
    await chatReady(page);
    await expect(page.getByText("选结果")).toBeVisible();
    await page.getByRole("button", { name: "没人赢", exact: true }).click();
    await expect(lastBubble(page)).toContainText("第1轮 流局");
    await expect(page.getByRole("button", { name: "第2轮计分", exact: true })).toBeVisible();
  });

  test("a local tool that cannot be started again sends nothing and says why", async ({ page }) => {
    const sent = serviceRequests(page);
    const retired = {
      ...seedSession("Retired", [{ role: "assistant", content: "Using mode: a retired tool" }]),
      mode: {
        id: "A retired tool",
        name: "A retired tool",
        answersLocally: true,
        AIModelSettings: { historyMessageCount: 4, sendMemory: false },
      },
    };
    await seedSessions(page, [retired]);
    await signIn(page);
    await chatReady(page);
    await send(page, "my private text");
    await expect(toastWith(page, /"A retired tool" answers on this device.*not sent/)).toBeVisible();
    await expect(input(page)).toHaveValue("my private text");
    await expect(bubbles(page)).toHaveCount(1);
    expect(sent.replies).toEqual([]);
  });
});

test.describe("an input method's Enter", () => {
  // WebKit's order: the composition ends before the Enter that confirms it, which carries key
  // code 229 and reports no composition.
  async function confirmComposition(page: Page, text: string) {
    await input(page).focus();
    await input(page).evaluate((el: HTMLTextAreaElement, typed) => {
      el.dispatchEvent(new CompositionEvent("compositionstart", { bubbles: true, data: "" }));
      const setValue = Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, "value")!.set!;
      setValue.call(el, typed);
      el.dispatchEvent(new InputEvent("input", { bubbles: true, data: typed, inputType: "insertCompositionText" }));
      el.dispatchEvent(new CompositionEvent("compositionend", { bubbles: true, data: typed }));
      el.dispatchEvent(
        new KeyboardEvent("keydown", { key: "Enter", code: "Enter", keyCode: 229, bubbles: true, cancelable: true }),
      );
    }, text);
  }

  test("that confirms a composition in WebKit's order never sends; the next Enter sends once", async ({ page }) => {
    await signIn(page);
    await chatReady(page);
    const before = await bubbles(page).count();
    await confirmComposition(page, "你好");
    await expect(input(page)).toHaveValue("你好");
    await input(page).press("Enter");
    await expect(lastBubble(page)).toContainText("local stand-in");
    const users = (await activeStoredSession(page)).messages.filter((m) => m.role === "user").map((m) => m.content);
    expect(users).toEqual(["你好"]);
    expect(await bubbles(page).count()).toBe(before + 2);
  });
});

test("a pasted text of 400 KB empties the input, shows its message and reaches the service whole", async ({
  page,
  context,
}) => {
  await context.grantPermissions(["clipboard-read", "clipboard-write"]);
  const sent = serviceRequests(page);
  await signIn(page);
  await chatReady(page);
  const text = `::test:: json {"body": {"content": "noted"}}\nPASTED-START\n\n${"A line of the pasted report, with **bold** words.\n".repeat(8400)}PASTED-END`;
  await page.evaluate((t) => navigator.clipboard.writeText(t), text);
  await input(page).focus();
  await page.keyboard.press("Control+V");
  await expect(input(page)).toHaveValue(text);
  await input(page).press("Enter");
  await expect(input(page)).toHaveValue("");
  await expect(bubbles(page).filter({ hasText: "PASTED-START" })).toBeVisible();
  await expect(lastBubble(page)).toContainText("noted");
  expect(sent.replies).toHaveLength(1);
  expect(sent.replies[0].at(-1)).toEqual({ role: "user", content: text });
  const stored = await activeStoredSession(page);
  expect(stored.messages.filter((m) => m.role === "user").map((m) => m.content)).toEqual([text]);
});
