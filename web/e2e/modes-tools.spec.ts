import { nextDay, format } from "date-fns";
import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { bubbles, chatReady, lastBubble, send, storedSessions } from "./chat/chat-helpers";
import { startMode, startTextTool } from "./modes/mode-helpers";

// Modes are started as the palette's commands start them, through the test build's hook.
const startBuiltinMode = (page: Page, id: string) => startMode(page, id, "current-session");

/** Counts the requests that reach the AI service from now on. */
function chatRequests(page: Page): string[] {
  const seen: string[] = [];
  page.on("request", (r) => {
    if (r.url().includes("/api/chat")) seen.push(r.url());
  });
  return seen;
}

test.beforeEach(async ({ page, context }) => {
  await context.grantPermissions(["clipboard-read", "clipboard-write"]);
  await signIn(page);
  await chatReady(page);
});

const toolCases: { label: string; input: string; answer: string; what?: string }[] = [
  { label: "⬆️ To upper case", input: "hello 世界 (ok)", answer: "HELLO 世界 (OK)" },
  {
    label: "Order JSON",
    input: '// keys\n{"b": 1, "a": {"d": "https://x.example", "c": 2}}',
    answer: '{"a":{"c":2,"d":"https://x.example"},"b":1}',
  },
  {
    label: "Order JSON",
    what: " with big numbers as written",
    input: "{'id': 12345678901234567890, 'u': 'http://x.example',\n 'a': 1.10}",
    answer: '{"a":1.10,"id":12345678901234567890,"u":"http://x.example"}',
  },
];

for (const { label, input, answer, what = "" } of toolCases) {
  test(`the text tool "${label}" answers on the page${what}, copies the answer and sends nothing`, async ({ page }) => {
    const requests = chatRequests(page);
    await startTextTool(page, label);
    await expect(bubbles(page)).toHaveCount(1);
    await expect(lastBubble(page)).toContainText(`Using mode: ${label}`);

    await send(page, input);
    await expect(bubbles(page)).toHaveCount(3);
    await expect(lastBubble(page)).toContainText(answer);
    await expect.poll(() => page.evaluate(() => navigator.clipboard.readText())).toBe(answer);

    const messages = (await storedSessions(page)).at(-1)!.messages as {
      role: string;
      content: string;
      mode?: string;
    }[];
    expect(messages.slice(1)).toMatchObject([
      { role: "user", content: input },
      { role: "assistant", content: answer, mode: label },
    ]);
    expect(requests).toEqual([]);
  });
}

const EVENT = "Team sync (weekly) on Friday 3pm-4pm.";

function expectedFields(now: Date) {
  const friday = format(nextDay(now, 5), "yyyyMMdd");
  return { text: "Team", details: EVENT, location: "", dates: `${friday}T150000/${friday}T160000` };
}

async function eventLink(page: Page): Promise<string> {
  const requests = chatRequests(page);
  await startBuiltinMode(page, "Parse event (rule based)");
  await send(page, EVENT);
  const link = lastBubble(page).getByRole("link", { name: "Google Calendar link" });
  await expect(link).toBeVisible();
  expect(requests).toEqual([]);
  return (await link.getAttribute("href"))!;
}

test("the rule-based event parser answers with the summary and a whole calendar link", async ({ page }) => {
  const href = await eventLink(page);
  const now = new Date(await page.evaluate(() => Date.now()));
  const day = nextDay(now, 5);
  await expect(lastBubble(page)).toContainText("Team");
  // The tab-indented lines show as written, their "**" included.
  await expect(lastBubble(page)).toContainText(new RegExp(`Date\\W+${format(day, "dd MMM yyyy")}`));
  await expect(lastBubble(page)).toContainText(/Time\W+03:00 PM - 04:00 PM/);
  // The answer carries no mode tag in its footer.
  await expect(lastBubble(page)).not.toContainText("Parse event (rule based)");
  await expect(lastBubble(page)).toContainText(EVENT);
  const url = new URL(href);
  expect(url.pathname).toBe("/calendar/u/0/r/eventedit");
  expect(Object.fromEntries(url.searchParams)).toEqual(expectedFields(now));
});

test("following the calendar link hands the event's fields to the calendar", async ({ page }) => {
  const href = await eventLink(page);
  const now = new Date(await page.evaluate(() => Date.now()));
  // The local backend stands in for the calendar's event page: an answer other than its echo of
  // the fields is a broken link or a broken stand-in.
  const response = await page.request.get(href);
  expect(response.status()).toBe(200);
  expect(await response.json()).toEqual({ query: expectedFields(now) });
});
