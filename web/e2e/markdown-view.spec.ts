import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { bubbles, chatReady, lastBubble, send } from "./chat/chat-helpers";
import { seedSession, seedSessions } from "./chat/seed";

const SAMPLES = {
  table: "| Fruit | Count |\n|---|---|\n| pear | 3 |",
  breaks: "first line\nsecond line",
  html: "Typed <b>not bold</b> and <em>not em</em> here",
  code: "```sh\necho $HOME | tr a-z A-Z\n```",
  diagram: "Flow:\n\n```mermaid\ngraph TD\n  Start --> Finish\n```",
  links: "[inside](/#/settings) and [outside](http://127.0.0.1:9/elsewhere)",
  // A note far below its reference, in a message taller than the window.
  footnote: `Said with a note.[^1]\n\n${Array.from({ length: 80 }, (_, i) => `Filler line ${i + 1}.`).join("\n\n")}\n\n[^1]: The note itself.`,
  codeSpans: "Run this:\n`  npm test`\nIndent with\n`    ` four spaces",
};

const bubbleWith = (page: Page, text: string) => bubbles(page).filter({ hasText: text }).first();

test.describe("the Markdown view in the chat", () => {
  test.beforeEach(async ({ page }) => {
    await seedSessions(page, [
      seedSession(
        "Markdown samples",
        Object.values(SAMPLES).flatMap((content) => [
          { role: "user" as const, content: "show me" },
          { role: "assistant" as const, content },
        ]),
      ),
    ]);
    await signIn(page);
    await chatReady(page);
  });

  test("a pipe table is a table, a single line break is a hard break, typed HTML is text", async ({ page }) => {
    const table = bubbleWith(page, "Fruit").locator(".markdown-body table");
    await expect(table.locator("th")).toHaveText(["Fruit", "Count"]);
    await expect(table.locator("td")).toHaveText(["pear", "3"]);

    const para = bubbleWith(page, "first line").locator(".markdown-body p");
    await expect(para.locator("br")).toHaveCount(1);
    const box = await para.boundingBox();
    const lineHeight = await para.evaluate((p) => parseFloat(getComputedStyle(p).lineHeight));
    expect(box!.height).toBeGreaterThanOrEqual(lineHeight * 1.9);

    const html = bubbleWith(page, "Typed").locator(".markdown-body");
    await expect(html).toContainText("Typed <b>not bold</b> and <em>not em</em> here");
    await expect(html.locator("b, em")).toHaveCount(0);
  });

  test("links to the page's hash routes stay in the window, others open a new one", async ({ page }) => {
    const links = bubbleWith(page, "inside").locator("a");
    await expect(links.nth(0)).toHaveAttribute("target", "_self");
    await expect(links.nth(1)).toHaveAttribute("target", "_blank");
  });

  test("a footnote and its back-reference stay in the page and scroll to each other", async ({ page, context }) => {
    const opened: string[] = [];
    context.on("page", (p) => opened.push(p.url()));
    const body = bubbleWith(page, "Said with a note.").locator(".markdown-body");
    const reference = body.locator("sup a[data-footnote-ref]");
    const note = body.locator('li[id$="fn-1"]');
    await reference.scrollIntoViewIfNeeded();
    await expect(note).not.toBeInViewport();
    const address = page.url();
    await reference.click();
    await expect(note).toBeInViewport();
    await expect(reference).not.toBeInViewport();
    await note.locator("a[data-footnote-backref]").click();
    await expect(reference).toBeInViewport();
    expect(page.url()).toBe(address);
    expect(opened).toEqual([]);
  });

  test("a code span keeps its spaces at the start of a line", async ({ page }) => {
    const codes = bubbleWith(page, "Run this:").locator(".markdown-body code");
    await expect(codes).toHaveCount(2);
    expect(await codes.evaluateAll((els) => els.map((e) => e.textContent))).toEqual(["  npm test", "    "]);
  });

  test("a code block's copy button copies the code as typed", async ({ page, context }) => {
    await context.grantPermissions(["clipboard-read", "clipboard-write"]);
    const pre = bubbleWith(page, "echo $HOME").locator("pre");
    await pre.hover();
    await pre.locator(".copy-code-button").click();
    await expect.poll(() => page.evaluate(() => navigator.clipboard.readText())).toBe("echo $HOME | tr a-z A-Z\n");
  });

  test("the keyboard reaches a code block's copy button, which shows and says when it copied", async ({
    page,
    context,
  }) => {
    await context.grantPermissions(["clipboard-read", "clipboard-write"]);
    const copy = bubbleWith(page, "echo $HOME").locator("pre").getByRole("button", { name: "Copy code" });
    await copy.focus();
    // walked to with the keyboard, as a user would
    await page.keyboard.press("Shift+Tab");
    await page.keyboard.press("Tab");
    await expect(copy).toBeFocused();
    await expect(copy).toHaveCSS("opacity", "1");
    await page.keyboard.press("Enter");
    await expect.poll(() => page.evaluate(() => navigator.clipboard.readText())).toBe("echo $HOME | tr a-z A-Z\n");
    await expect(page.getByRole("status").filter({ hasText: "Copied to clipboard" })).toBeVisible();
  });

  test("a mermaid block gets its drawn diagram above the code, the copy copies the code only", async ({
    page,
    context,
  }) => {
    await context.grantPermissions(["clipboard-read", "clipboard-write"]);
    const body = bubbleWith(page, "Flow:").locator(".markdown-body");
    const diagram = body.locator(".mermaid.no-dark");
    await expect(diagram.locator("svg")).toBeVisible();
    await expect(diagram).toContainText("Start");
    const following = diagram.locator("xpath=following-sibling::*[1]");
    await expect(following).toHaveJSProperty("tagName", "PRE");
    await expect(following.locator("code.language-mermaid")).toContainText("Start --> Finish");
    await following.hover();
    await following.locator(".copy-code-button").click();
    await expect.poll(() => page.evaluate(() => navigator.clipboard.readText())).toBe("graph TD\n  Start --> Finish\n");

    // a click on the drawing shows it in the image preview
    await diagram.click();
    await expect(page.getByRole("dialog").locator('img[alt="preview"]')).toHaveAttribute("src", /^blob:/);
    // only mermaid blocks get a box
    await expect(bubbleWith(page, "echo $HOME").locator(".mermaid")).toHaveCount(0);
  });

  test("a streamed reply draws its diagram once the text has settled", async ({ page }) => {
    await send(page, "draw the flow please");
    const reply = lastBubble(page);
    await expect(reply.locator(".mermaid svg")).toBeVisible();
    await expect(reply.locator("table")).toBeVisible();
    await expect(reply.locator(".mermaid")).toHaveCount(1);
    await expect(reply.locator("pre .copy-code-button")).toHaveCount(2);
  });
});

test("a reply whose parse ran out of time is drawn as Markdown once the parser is free", async ({ page }) => {
  // The test build's worker stalls each parse this long, past any parse's budget.
  await page.addInitScript(() => ((window as { __markdownStallMs?: number }).__markdownStallMs = 8_000));
  await seedSessions(page, [
    seedSession("Slow", [
      { role: "user", content: "a table, please" },
      { role: "assistant", content: "| Fruit | Count |\n|---|---|\n| pear | 3 |" },
    ]),
  ]);
  await signIn(page);
  await chatReady(page);
  const reply = bubbleWith(page, "Fruit");
  // after the first text's time-out a fresh worker loads for the next
  await expect(reply.locator(".plain-text:not([aria-busy])")).toBeVisible();
  await expect(reply.locator("table")).toHaveCount(0);
  await page.evaluate(() => ((window as { __markdownStallMs?: number }).__markdownStallMs = 0));
  await expect(reply.locator("table td")).toHaveText(["pear", "3"]);
});
