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

const FAULTS = {
  wideTable: [
    `|${Array.from({ length: 10 }, (_, i) => ` Column heading ${i + 1} `).join("|")}|`,
    `|${"---|".repeat(10)}`,
    `|${Array.from({ length: 10 }, (_, i) => ` a_rather_long_cell_value_${i + 1} `).join("|")}|`,
  ].join("\n"),
  longWord: `A word longer than any bubble: ${"unbreakable".repeat(40)} and then more words.`,
  links: "Go [nowhere](javascript:alert(1)) or [to no address](), write mailto:foo@bar.baz or xmpp:foo@bar.baz/txt",
  htmlBlock: "<div>\nfirst line\nsecond line\n</div>",
  diagram: "```mermaid\ngraph TD\n  A --> B --> C --> D --> E --> F --> G --> H\n```",
};

test.describe("the Markdown view's smaller faults", () => {
  test.beforeEach(async ({ page }) => {
    await seedSessions(page, [
      seedSession(
        "Faults",
        Object.values(FAULTS).map((content) => ({ role: "assistant" as const, content })),
      ),
    ]);
    await signIn(page);
    await chatReady(page);
  });

  test("a wide table scrolls sideways inside its bubble, while a long word in prose breaks to fit", async ({
    page,
  }) => {
    const bubble = bubbleWith(page, "Column heading 1").locator("[class*='chat-message-item_']");
    const table = bubble.locator("table");
    await expect(table.locator("td")).toHaveCount(10);
    const inside = (el: { left: number; right: number }, box: { left: number; right: number }) =>
      el.left >= box.left - 1 && el.right <= box.right + 1;
    const boxes = await bubble.evaluate((b) => {
      const t = b.querySelector("table")!;
      const cell = t.querySelector("td")!;
      return {
        bubble: b.getBoundingClientRect().toJSON() as DOMRect,
        table: t.getBoundingClientRect().toJSON() as DOMRect,
        window: { left: 0, right: document.documentElement.clientWidth },
        scrolls: t.scrollWidth > t.clientWidth,
        cellLines: cell.getBoundingClientRect().height / parseFloat(getComputedStyle(cell).lineHeight),
      };
    });
    expect(inside(boxes.bubble, boxes.window)).toBe(true);
    expect(inside(boxes.table, boxes.bubble)).toBe(true);
    expect(boxes.scrolls).toBe(true);
    // a cell keeps its text on one line: the table is wider than the bubble, not its words broken
    expect(boxes.cellLines).toBeLessThan(2.5);
    await table.evaluate((t) => t.scrollTo({ left: 200 }));
    await expect.poll(() => table.evaluate((t) => t.scrollLeft)).toBeGreaterThan(0);

    const prose = bubbleWith(page, "A word longer").locator(".markdown-body p");
    const fits = await prose.evaluate((p) => {
      const bubble = p.closest("[class*='chat-message-item_']")!.getBoundingClientRect();
      const box = p.getBoundingClientRect();
      return p.scrollWidth <= p.clientWidth + 1 && box.right <= bubble.right + 1;
    });
    expect(fits).toBe(true);
  });

  test("a link whose address is refused or empty goes nowhere; mail and chat addresses are linked whole", async ({
    page,
    context,
  }) => {
    const opened: string[] = [];
    context.on("page", (p) => opened.push(p.url()));
    const body = bubbleWith(page, "Go nowhere").locator(".markdown-body");
    const address = page.url();
    for (const name of ["nowhere", "to no address"]) {
      const link = body.getByText(name, { exact: true });
      expect(await link.evaluate((a) => a.getAttributeNames().filter((n) => n === "href" || n === "target"))).toEqual(
        [],
      );
      await link.click();
    }
    // The clicks have had their effect: a frame has been drawn after them.
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0))));
    expect(opened).toEqual([]);
    expect(page.url()).toBe(address);
    const linked = await body
      .locator("a[href]")
      .evaluateAll((links) => links.map((a) => [a.textContent, a.getAttribute("href")]));
    expect(linked).toEqual([
      ["mailto:foo@bar.baz", "mailto:foo@bar.baz"],
      ["xmpp:foo@bar.baz/txt", "xmpp:foo@bar.baz/txt"],
    ]);
  });

  test("a raw HTML block shown as text keeps its line breaks", async ({ page }) => {
    const block = bubbleWith(page, "first line").locator(".markdown-body p");
    await expect(block).toHaveText(/first line/);
    expect(await block.evaluate((p) => (p as HTMLElement).innerText.split("\n"))).toEqual([
      "<div>",
      "first line",
      "second line",
      "</div>",
    ]);
  });

  test("a diagram opened in the image preview keeps the size it was drawn at", async ({ page }) => {
    const svg = bubbles(page).last().locator(".mermaid svg");
    await expect(svg).toBeVisible();
    // measured as the click finds it, on the drawing in the page
    let drawn: { width: number; height: number } | null = null;
    await expect
      .poll(async () => {
        drawn = await svg.evaluate((s) => {
          const box = s.closest<HTMLElement>(".mermaid");
          if (!box) return null;
          const { width, height } = s.getBoundingClientRect();
          box.click();
          return { width: Math.round(width), height: Math.round(height) };
        });
        return drawn;
      })
      .not.toBeNull();
    const image = page.getByRole("dialog").locator('img[alt="preview"]');
    await expect(image).toBeVisible();
    await expect
      .poll(() =>
        image.evaluate((img: HTMLImageElement) => {
          const { width, height } = img.getBoundingClientRect();
          return { width: Math.round(width), height: Math.round(height) };
        }),
      )
      .toEqual(drawn);
  });
});
