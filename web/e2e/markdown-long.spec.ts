// Long replies are drawn as Markdown, whole: every table a table, every code block with a copy
// button that copies its code, streamed or stored, with a hostile block shown as written alone.
import type { Locator, Page } from "@playwright/test";
import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { bubbles, chatReady, lastBubble, send, storedSessions } from "./chat/chat-helpers";
import { lastCode, mixedReply, mixedSection } from "./chat/long-replies";
import { seedSession, seedSessions } from "./chat/seed";

interface LongReply {
  name: string;
  content: string;
  tables: number;
  codeBlocks: number;
  listItems: number;
  /** What the last code block's copy button copies. */
  lastCode: string;
}

const mixed = (kb: number): LongReply => {
  const { text, sections } = mixedReply(kb * 1000);
  return {
    name: `${kb} KB of mixed Markdown`,
    content: text,
    tables: sections,
    codeBlocks: sections,
    listItems: 2 * sections,
    lastCode: lastCode(sections),
  };
};
const bigCode = Array.from({ length: 2_500 }, (_, i) => `line ${i + 1}: let x${i} = compute(${i});`).join("\n") + "\n";
const REPLIES: LongReply[] = [
  mixed(10),
  mixed(20),
  mixed(30),
  mixed(100),
  mixed(300),
  {
    name: "one 100 KB code block",
    content: "```js\n" + bigCode + "```",
    tables: 0,
    codeBlocks: 1,
    listItems: 0,
    lastCode: bigCode,
  },
  {
    name: "a 700-row table of 5 columns",
    content: [
      "| a | b | c | d | e |",
      "|---|---|---|---|---|",
      ...Array.from({ length: 700 }, (_, r) => `| ${r} | b${r} | c | d | e |`),
    ].join("\n"),
    tables: 1,
    codeBlocks: 0,
    listItems: 0,
    lastCode: "",
  },
  {
    name: "a 1 000-item list",
    content: Array.from({ length: 1_000 }, (_, i) => `- item ${i + 1}: a point with **some** words in it`).join("\n"),
    tables: 0,
    codeBlocks: 0,
    listItems: 1_000,
    lastCode: "",
  },
  {
    name: "400 one-line code blocks",
    content: Array.from({ length: 400 }, (_, i) => "```\nrun " + (i + 1) + "\n```").join("\n"),
    tables: 0,
    codeBlocks: 400,
    listItems: 0,
    lastCode: "run 400\n",
  },
];

/** The bubble is drawn in its final form: no text shown as written, or waiting for its parse. */
const settled = (bubble: Locator) => expect(bubble.locator(".plain-text")).toHaveCount(0);

async function copiesLastCode(page: Page, bubble: Locator, code: string) {
  const pre = bubble.locator("pre").last();
  await pre.scrollIntoViewIfNeeded();
  await pre.hover();
  await pre.locator(".copy-code-button").click();
  await expect.poll(() => page.evaluate(() => navigator.clipboard.readText())).toBe(code);
}

test("long replies of ordinary Markdown are drawn as Markdown, every copy button there and working", async ({
  page,
  context,
}) => {
  await context.grantPermissions(["clipboard-read", "clipboard-write"]);
  await seedSessions(page, [
    seedSession(
      "Long replies",
      REPLIES.map((r) => ({ role: "assistant" as const, content: r.content })),
    ),
  ]);
  await signIn(page);
  await chatReady(page);
  await expect(bubbles(page)).toHaveCount(REPLIES.length);
  for (const [i, reply] of REPLIES.entries()) {
    const bubble = bubbles(page).nth(i);
    const body = bubble.locator(".markdown-body");
    await settled(bubble);
    expect(
      {
        tables: await body.locator("table").count(),
        copyButtons: await body.locator("pre > .copy-code-button").count(),
        listItems: await body.locator("li").count(),
      },
      reply.name,
    ).toEqual({ tables: reply.tables, copyButtons: reply.codeBlocks, listItems: reply.listItems });
    if (reply.tables === 1) expect(await body.locator("tbody tr").count(), reply.name).toBe(700);
    if (reply.codeBlocks) await copiesLastCode(page, bubble, reply.lastCode);
  }
});

// One piece of a streamed reply (the stand-in writes its number after it): prose that goes on
// from the last piece's number, a table and a code block.
const PIECE =
  "words of the part, with **bold** and `code`.\n\n| a | b |\n|---|---|\n| x | y |\n\n```sh\necho part\n```\n\nEnd of part";
const PIECES = Math.ceil(98_000 / (PIECE.length + 5));

test("a reply of 98 KB streamed in small pieces stays Markdown from its first block to its end", async ({ page }) => {
  await seedSessions(page, [seedSession("Streamed", [{ role: "assistant", content: "Ask me." }])]);
  await signIn(page);
  await chatReady(page);
  // Every change of the page: the tables of the reply being written, and whether any of its text
  // was given up on and shown as written.
  await page.evaluate(() => {
    const seen = { tables: [] as number[], givenUp: 0 };
    (window as unknown as { __replyDrawn: typeof seen }).__replyDrawn = seen;
    new MutationObserver(() => {
      const bubbles = document.querySelectorAll("#chat-scroll [data-message-id]");
      const reply = bubbles[bubbles.length - 1];
      if (!reply?.querySelector(".markdown-body")) return;
      seen.tables.push(reply.querySelectorAll(".markdown-body table").length);
      if (reply.querySelector(".plain-text:not([aria-busy])")) seen.givenUp++;
    }).observe(document.getElementById("chat-scroll")!, { subtree: true, childList: true, characterData: true });
  });
  await send(page, `::test:: slow ${JSON.stringify({ pieces: PIECES, intervalMs: 20, text: PIECE })}`);
  const reply = lastBubble(page);
  await expect(reply.getByText("Typing…")).toBeVisible();
  await expect(reply.getByText("Typing…")).toHaveCount(0);
  await settled(reply);
  const body = reply.locator(".markdown-body");
  await expect(body.locator("table")).toHaveCount(PIECES);
  await expect(body.locator("pre > .copy-code-button")).toHaveCount(PIECES);
  const seen = await page.evaluate(
    () => (window as unknown as { __replyDrawn: { tables: number[]; givenUp: number } }).__replyDrawn,
  );
  expect(seen.givenUp).toBe(0);
  // what was drawn as a table stayed one: the count only grew
  const shrank = seen.tables.filter((n, i) => i > 0 && n < seen.tables[i - 1]);
  expect(shrank).toEqual([]);
  expect(Math.max(...seen.tables.slice(0, Math.floor(seen.tables.length / 2)))).toBeGreaterThan(0);

  // The final drawing is the one the stored copy gets when the conversation is opened again.
  const stored = (await storedSessions(page))[0].messages.at(-1)!.content;
  expect(stored.length).toBeGreaterThan(95_000);
  const drawn = await body.innerHTML();
  await page.reload();
  await settled(lastBubble(page));
  await expect(lastBubble(page).locator(".markdown-body table")).toHaveCount(PIECES);
  expect(await lastBubble(page).locator(".markdown-body").innerHTML()).toBe(drawn);
});

test("a hostile block inside a long reply is shown as written alone, the blocks around it formatted", async ({
  page,
}) => {
  const errors: string[] = [];
  page.on("pageerror", (e) => errors.push(e.message));
  const deep = `${">".repeat(5_000)} deep`;
  const before = Array.from({ length: 40 }, (_, i) => mixedSection(i + 1)).join("");
  const after = Array.from({ length: 40 }, (_, i) => mixedSection(i + 41)).join("");
  await seedSessions(page, [
    seedSession("Hostile block", [{ role: "assistant", content: `${before}${deep}\n\n${after}` }]),
  ]);
  await signIn(page);
  await chatReady(page);
  const body = bubbles(page).first().locator(".markdown-body");
  const asWritten = body.locator(".plain-text:not([aria-busy]) pre");
  await expect(asWritten).toHaveCount(1);
  await expect(asWritten).toHaveText(`${deep}\n\n`);
  await expect(body.locator(".plain-text[aria-busy]")).toHaveCount(0);
  await expect(body.locator("table")).toHaveCount(80);
  await expect(body.locator("pre > .copy-code-button")).toHaveCount(80);
  await expect(body.locator("blockquote")).toHaveCount(0);
  // the blocks on either side of it, in their places
  await expect(
    asWritten.locator("xpath=ancestor::div[contains(@class,'plain-text')]/preceding-sibling::ul[1]"),
  ).toContainText("part 40");
  await expect(
    asWritten.locator("xpath=ancestor::div[contains(@class,'plain-text')]/following-sibling::h2[1]"),
  ).toHaveText("Part 41");
  expect(errors).toEqual([]);
});
