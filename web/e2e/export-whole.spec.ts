// Long messages are shared and exported whole: every character of every message, and never the
// label of a control that the chat page draws beside a long text.
import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { chatReady } from "./chat/chat-helpers";
import { exportDialog, openExportPreview, sharedItems } from "./chat/export-helpers";
import { seedSession, seedSessions, type SeedMessage } from "./chat/seed";

const fill = (line: string, length: number, end: string) =>
  line.repeat(Math.ceil(length / line.length)).slice(0, length - end.length) + end;

interface LongCase {
  name: string;
  messages: SeedMessage[];
  /** Position of the long message in the conversation. */
  long: number;
}

const CASES: LongCase[] = [
  {
    name: "a reply longer than is parsed as Markdown",
    messages: [
      { role: "user", content: "Tell me everything." },
      {
        role: "assistant",
        content: fill("A line of a long reply with <b>typed</b> markup & more.\n", 300_041, "END OF THE REPLY"),
      },
    ],
    long: 1,
  },
  {
    name: "a question longer than is parsed as Markdown",
    messages: [
      { role: "user", content: fill("A long question, asked at length.\n", 300_020, "END OF THE QUESTION") },
      { role: "assistant", content: "Noted." },
    ],
    long: 0,
  },
  {
    // More items than one block may lay out.
    name: "a reply of 10 001 list items",
    messages: [
      { role: "user", content: "List them." },
      { role: "assistant", content: Array.from({ length: 10_001 }, (_, i) => `- item ${i + 1}`).join("\n") },
    ],
    long: 1,
  },
];

/** The text a person reads in an HTML fragment. */
const textOf = (page: Page, html: string) =>
  page.evaluate((h) => new DOMParser().parseFromString(h, "text/html").body.textContent ?? "", html);

for (const c of CASES) {
  test.describe(`${c.name}`, () => {
    const long = c.messages[c.long];

    test.beforeEach(async ({ page }) => {
      await seedSessions(page, [seedSession("Long one", c.messages)]);
      await signIn(page);
      await chatReady(page);
    });

    test("is shared whole", async ({ page }) => {
      await openExportPreview(page, "text", 2);
      const items = await sharedItems(page);
      const item = items[c.long];
      expect(item.from).toBe(long.role === "user" ? "human" : "gpt");
      // the user's message as rendered text, a reply as HTML in which the text is escaped
      const text = long.role === "user" ? item.value : await textOf(page, item.value);
      expect(text).toBe(long.content);
      expect(item.value).not.toContain("Show more");
      if (long.content.includes("<b>")) expect(item.value).toContain("&lt;b&gt;typed&lt;/b&gt;");
    });

    test("is drawn whole on the card, with no control on it", async ({ page }) => {
      await openExportPreview(page, "image", 2);
      const card = exportDialog(page).locator('[class*="preview-body"]');
      const body = card.locator(`.message-${long.role} .markdown-body`);
      await expect(body).toHaveCount(1);
      await expect.poll(() => body.evaluate((el) => el.textContent)).toBe(long.content);
      await expect(card.locator(".markdown-body button")).toHaveCount(0);
    });

    test("is drawn whole in the JSON preview", async ({ page }) => {
      await openExportPreview(page, "json", 2);
      const preview = exportDialog(page).locator('[class*="export-json"]');
      await expect(preview).toContainText('"role": "system"');
      const shown = (await preview.textContent()) ?? "";
      expect(shown).toContain(JSON.stringify(long.content));
      expect(shown).not.toContain("Show more");
      // The code block's own copy button belongs there; no other control does.
      await expect(preview.locator(".markdown-body button:not(.copy-code-button)")).toHaveCount(0);
    });
  });
}

test("a card too tall for one image is saved only once the user is told it will be scaled", async ({ page }) => {
  // Drawing a picture of the card's size takes a while on a busy machine.
  test.setTimeout(240_000);
  const tall = Array.from({ length: 60 }, (_, i) => `Line ${i + 1} of a long answer.`).join("\n");
  const messages: SeedMessage[] = Array.from({ length: 30 }, (_, i) =>
    i % 2 === 0 ? { role: "user", content: `Question ${i / 2 + 1}` } : { role: "assistant", content: tall },
  );
  await seedSessions(page, [seedSession("Tall card", messages)]);
  await signIn(page);
  await chatReady(page);
  await openExportPreview(page, "image", 30);
  const card = exportDialog(page).locator('[class*="preview-body"]');
  await expect(card.locator(".message-assistant")).toHaveCount(15);
  const height = await card.evaluate((el) => (el as HTMLElement).offsetHeight * devicePixelRatio);
  expect(height).toBeGreaterThan(16_384);
  const percent = Math.floor((16_384 / height) * 100);

  const downloads: string[] = [];
  page.on("download", (d) => downloads.push(d.suggestedFilename()));
  const notice = page.getByRole("dialog").filter({ hasText: `saved at ${percent}% of its size` });
  await exportDialog(page).getByRole("button", { name: "Download" }).click();
  await expect(notice).toBeVisible();
  await notice.getByRole("button", { name: "Cancel" }).click();
  await expect(notice).toHaveCount(0);

  await exportDialog(page).getByRole("button", { name: "Download" }).click();
  const file = page.waitForEvent("download");
  await notice.getByRole("button", { name: "Confirm" }).click();
  expect((await file).suggestedFilename()).toBe("Tall card.png");
  expect(downloads).toEqual(["Tall card.png"]);
});
