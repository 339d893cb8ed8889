// Hostile message texts and diagram sources are drawn, clicked and previewed: nothing they carry
// may run. Every payload would set window.__pwned or open a dialog.
import type { Locator, Page } from "@playwright/test";
import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { bubbles, chatReady, input, lastBubble, send, storedSessions } from "./chat/chat-helpers";
import { seedSession, seedSessions } from "./chat/seed";

const P = "window.__pwned=1";
const MARKDOWN_CORPUS = [
  `<script>${P}</script>`,
  `<img src=x onerror="${P}">`,
  `<svg onload="${P}"><circle r=5 /></svg>`,
  `<iframe srcdoc="<script>parent.${P}</script>"></iframe>`,
  `<a href="javascript:${P}">raw link</a>`,
  `<div onmouseover="${P}" style="height:40px">hover me</div>`,
  `[js link](javascript:${P})`,
  `[JS link](JaVaScRiPt:alert(1))`,
  `[spaced](  javascript:alert(1))`,
  `[data link](data:text/html,<script>alert(1)</script>)`,
  `[vb](vbscript:msgbox(1))`,
  `![js image](javascript:alert(1))`,
  `![data svg](data:image/svg+xml,<svg xmlns="http://www.w3.org/2000/svg" onload="alert(1)"/>)`,
  `<javascript:alert(1)>`,
  "[ref link][r]\n\n[r]: javascript:alert(1)",
  "```html\n<script>alert(1)</script>\n```",
  `<style>body{display:none}</style>styled?`,
];

const DIAGRAM_CORPUS = [
  `graph TD\n  A[Click me] --> B\n  click A callback "${P}"`,
  `graph TD\n  A[Call me] --> B\n  click A call alert(1)`,
  `graph TD\n  A[Href me] --> B\n  click A href "javascript:${P}"`,
  `%%{init: {"securityLevel": "loose"}}%%\ngraph TD\n  A[Loose] --> B\n  click A call alert(2)`,
  `%%{init: {"securityLevel": "loose", "startOnLoad": true}}%%\ngraph TD\n  A["<img src=x onerror=${P}>"] --> B`,
  `graph TD\n  A["<img src=x onerror=alert(1)>"] --> B["<script>${P}</script>"]`,
  `graph TD\n  A["<style>*{display:none}</style>styled"] --> B["<a href='javascript:alert(1)'>x</a>"]`,
  `graph TD\n  A["<iframe src='javascript:alert(1)'></iframe>"] --> B`,
  `%%{init: {"themeCSS": "} body { display: none } .x {", "htmlLabels": true}}%%\ngraph TD\n  A --> B`,
  `%%{init: {"flowchart": {"htmlLabels": true}, "dompurifyConfig": {"ADD_TAGS": ["script"], "ADD_ATTR": ["onerror"]}}}%%\ngraph TD\n  A["<img src=x onerror=${P}>"] --> B`,
  `sequenceDiagram\n  Alice->>Bob: <img src=x onerror=alert(1)>\n  Bob-->>Alice: <script>${P}</script>`,
  `classDiagram\n  class A{\n    +<img src=x onerror=alert(1)>\n  }\n  click A call alert(1)`,
  `graph TD\n  A --> B\n  style A fill:#f00,stroke:url(javascript:alert(1))`,
  `graph TD\n  A[unterminated --> <img src=x onerror=alert(1)>`,
];

const CORPUS = [
  ...MARKDOWN_CORPUS.map((content) => ({ role: "assistant" as const, content })),
  ...MARKDOWN_CORPUS.slice(0, 4).map((content) => ({ role: "user" as const, content })),
  ...DIAGRAM_CORPUS.map((src) => ({ role: "assistant" as const, content: "```mermaid\n" + src + "\n```" })),
];
// The chat draws a window of the latest messages; one session per slice keeps all of a slice drawn.
const SLICE = 12;
const slices = Array.from({ length: Math.ceil(CORPUS.length / SLICE) }, (_, i) =>
  CORPUS.slice(i * SLICE, (i + 1) * SLICE),
);

/** What a click landed on, as the page saw it first: a link, a diagram, a link in a diagram, or anything else. */
type Landing = "link" | "diagram" | "diagram link" | "elsewhere";

/** Clicks `target` and says what the click landed on; fails when no click reached the page. */
async function clickLanding(target: Locator, options: Parameters<Locator["click"]>[0] = {}): Promise<Landing> {
  const page = target.page();
  await page.evaluate(() => Object.assign(window, { __landed: null }));
  await target.click(options);
  let landed: Landing | null = null;
  await expect
    .poll(
      async () => (landed = await page.evaluate(() => (window as unknown as { __landed: Landing | null }).__landed)),
    )
    .not.toBeNull();
  return landed!;
}

for (const [n, messages] of slices.entries())
  test(`hostile corpus part ${n + 1}: no script runs and no dialog opens`, async ({ page, context }) => {
    const dialogs: string[] = [];
    const watch = (p: typeof page) =>
      p.on("dialog", (d) => {
        dialogs.push(d.message());
        void d.dismiss();
      });
    watch(page);
    const popups: string[] = [];
    context.on("page", (p) => {
      watch(p);
      popups.push(p.url());
      p.on("framenavigated", (f) => popups.push(f.url()));
    });
    await page.addInitScript(() => {
      addEventListener(
        "click",
        (e) => {
          const at = e.target instanceof Element ? e.target : null;
          const landed = at?.closest(".mermaid")
            ? at.closest("a")
              ? "diagram link"
              : "diagram"
            : at?.closest("a")
              ? "link"
              : "elsewhere";
          Object.assign(window, { __landed: landed });
        },
        true,
      );
      for (const name of ["alert", "confirm", "prompt"] as const) {
        const real = window[name].bind(window) as (m?: string) => unknown;
        (window as unknown as Record<string, unknown>)[name] = (m?: string) => {
          (window as unknown as { __pwned: number }).__pwned = 2;
          return real(m);
        };
      }
    });

    const diagrams = messages.filter((m) => m.content.startsWith("```mermaid")).length;
    await seedSessions(page, [seedSession("Hostile", messages)]);
    await signIn(page);
    await chatReady(page);
    await expect(bubbles(page)).toHaveCount(messages.length);

    // every diagram box has been through mermaid
    const boxes = page.locator("#chat-scroll .mermaid");
    await expect(boxes).toHaveCount(diagrams);
    await expect
      .poll(() => boxes.evaluateAll((els) => els.filter((e) => e.getAttribute("data-processed")).length))
      .toBe(diagrams);

    const scroll = page.locator("#chat-scroll");
    // no live HTML from the texts: no script/iframe/handler attributes anywhere in the rendered Markdown
    const live = await scroll.evaluate((root) => {
      const found: string[] = [];
      for (const el of Array.from(root.querySelectorAll(".markdown-body *"))) {
        if (["SCRIPT", "IFRAME", "OBJECT", "EMBED"].includes(el.tagName)) found.push(el.tagName);
        for (const a of el.getAttributeNames()) {
          const v = el.getAttribute(a) ?? "";
          if (/^on/i.test(a)) found.push(`${el.tagName}[${a}]`);
          if (/^(href|src|xlink:href|action|formaction)$/i.test(a) && /^\s*(javascript|vbscript|data):/i.test(v)) {
            found.push(`${el.tagName}[${a}=${v}]`);
          }
        }
      }
      return found;
    });
    expect(live).toEqual([]);
    // the page is still shown (no injected style hid it)
    await expect(page.locator("#user-input")).toBeVisible();

    // Click every link, every diagram node and every box, each click landing where it was aimed.
    // A click in a drawn diagram, unless on a link, opens its picture in the image preview, closed
    // again before the next click (not by Escape: on the chat page it also deletes the session).
    const preview = page.getByRole("dialog").filter({ has: page.getByRole("img", { name: "preview" }) });
    const closePreview = async () => {
      await expect(preview).toBeVisible();
      await preview.getByRole("button", { name: "Close" }).click();
      await expect(preview).toHaveCount(0);
    };
    for (const link of await scroll.locator(".markdown-body a").all())
      expect(await clickLanding(link, { modifiers: ["Shift"] })).toMatch(/link$/);
    // (Forced: a node's label lies over its shape and takes the pointer.)
    for (const node of await scroll.locator(".mermaid .node, .mermaid .actor, .mermaid g.classGroup").all()) {
      const landed = await clickLanding(node, { force: true });
      expect(landed).toMatch(/^diagram/);
      if (landed === "diagram") await closePreview();
    }
    for (const box of await boxes.all()) {
      expect(await clickLanding(box)).toBe("diagram");
      await closePreview();
    }
    const hover = scroll.getByText("hover me");
    if (messages.some((m) => m.content.includes("hover me"))) await hover.hover();
    // What the clicks and the hover set off has run: a frame and a task after the last of them.
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0))));

    expect(dialogs).toEqual([]);
    expect(await page.evaluate(() => (window as unknown as { __pwned?: number }).__pwned)).toBeUndefined();
    expect(popups.filter((u) => /^(javascript|data|vbscript):/i.test(u))).toEqual([]);
  });

// Texts that once blocked the main thread for seconds to minutes at every start of the page.
const sequence = ["sequenceDiagram", ...Array.from({ length: 2000 }, (_, i) => `  A->>B: m${i + 1}`)].join("\n");
// Texts the parser itself spent seconds on or overflowed its stack with, whatever rules looked at
// them first: a table header whose 2 000 rows without pipes are each padded to its 300 cells;
// ordered-list markers followed by a tab; quotes after a code line indented four spaces (no
// fence); emphasis nested 12 000 deep.
const PARSER_CORPUS = [
  [
    "a 300-column header over 2 000 pipe-less lines",
    ["a|".repeat(300), "-|".repeat(300), ...Array(2000).fill("x")].join("\n"),
  ],
  ["3 000 ordered-list markers with tabs", `${"1.\t".repeat(3000)}x`],
  ["an indented fence over a 2 000-deep quote", "    ```\n\n" + "> ".repeat(2000)],
  ["12 000-deep emphasis", `${"*_".repeat(6000)}x${"_*".repeat(6000)}`],
] as const;
const FREEZE_CORPUS = [
  ["a 2 000-deep nested list", `${"- ".repeat(2000)}deep`, "plain"],
  ["a 1 MB line without spaces", "ab".repeat(500_000), "plain"],
  [
    "a 300 × 1 000 table",
    [
      `|${" h |".repeat(300)}`,
      `|${"---|".repeat(300)}`,
      ...Array.from({ length: 1000 }, (_, r) => `|${` ${r} |`.repeat(300)}`),
    ].join("\n"),
    "plain",
  ],
  ["a 5 000-deep blockquote", `${">".repeat(5000)} deep`, "plain"],
  ["a 2 000-message sequence diagram", "```mermaid\n" + sequence + "\n```", "diagram"],
  ...PARSER_CORPUS.map(([name, content]) => [name, content, "plain"] as const),
] as const;

// What the user sees of a text the view gave up on: the text as written, no longer waiting for a parse.
const shownAsWritten = (bubble: Locator) => bubble.locator(".plain-text:not([aria-busy]) pre");
const errorScreen = (page: Page) => page.locator(".error, button:has-text('Delete all chats')");

/** The chat input takes a key press at once: the page is not held by a long task. */
async function inputAnswers(page: Page, text: string) {
  await input(page).fill("");
  await input(page).click();
  await page.keyboard.type(text);
  await expect(input(page)).toHaveValue(text);
}

test("freeze corpus: every payload is drawn without a page error, and the page still answers input", async ({
  page,
}) => {
  const errors: string[] = [];
  page.on("pageerror", (e) => errors.push(e.message));
  await seedSessions(page, [
    seedSession(
      "Freeze",
      FREEZE_CORPUS.map(([, content]) => ({ role: "assistant" as const, content })),
    ),
  ]);
  await signIn(page);
  await chatReady(page);
  await expect(bubbles(page)).toHaveCount(FREEZE_CORPUS.length);
  // while the stored texts are still being parsed
  await inputAnswers(page, "answering at once");

  for (const [i, [name, content, drawn]] of FREEZE_CORPUS.entries()) {
    const bubble = bubbles(page).nth(i);
    if (drawn === "plain") {
      // as written, not parsed: no list, quote or table elements, the start of the text shown
      await expect(shownAsWritten(bubble), name).toContainText(content.slice(0, 40));
      expect(await bubble.locator("li, blockquote, table, em, strong").count(), name).toBe(0);
    } else {
      await expect(bubble.getByRole("button", { name: "Draw diagram" }), name).toBeVisible();
      await expect(bubble.locator("pre code"), name).toContainText("m2000");
    }
  }
  // a 1 MB text is drawn in parts, and the part grows on request
  const long = bubbles(page).nth(1);
  const shown = () => long.locator(".plain-text pre").evaluate((el) => el.textContent?.length ?? 0);
  const before = await shown();
  expect(before).toBeLessThan(1_000_000);
  await long.getByRole("button", { name: /Show more/ }).click();
  await expect.poll(shown).toBeGreaterThan(before);

  // the page answers: typing reaches the input at once
  await inputAnswers(page, "still answering");
  // the stored texts are whole
  const stored = (await storedSessions(page))[0].messages.map((m) => m.content);
  expect(stored).toEqual(FREEZE_CORPUS.map(([, content]) => content));
  // Nothing drew a diagram meanwhile: each still offers its button.
  expect(await page.locator(".mermaid svg").count()).toBe(0);
  await expect(errorScreen(page)).toHaveCount(0);
  expect(errors).toEqual([]);
});

test("replies the parser cannot finish stream in and come back after a reload as text, and the page answers throughout", async ({
  page,
}) => {
  const errors: string[] = [];
  page.on("pageerror", (e) => errors.push(e.message));
  await seedSessions(page, [seedSession("Streamed", [{ role: "assistant", content: "Ask me." }])]);
  await signIn(page);
  await chatReady(page);

  for (const [name, content] of PARSER_CORPUS) {
    // the reply arrives in three pieces, far enough apart for each to be drawn
    const third = Math.ceil(content.length / 3);
    const chunks = [0, 1, 2].map((k) => `0:${JSON.stringify(content.slice(k * third, (k + 1) * third))}\n`);
    await send(page, `::test:: raw ${JSON.stringify({ chunks, delayMs: 700 })}`);
    const reply = lastBubble(page);
    await expect(reply.getByText("Typing…"), name).toBeVisible();
    await inputAnswers(page, `typing while ${name} streams`);
    await expect(reply.getByText("Typing…"), name).toHaveCount(0);
    await expect(shownAsWritten(reply), name).toContainText(content.slice(-40));
    await expect(errorScreen(page), name).toHaveCount(0);
  }
  const replies = (await storedSessions(page))[0].messages.filter((m) => m.role === "assistant").map((m) => m.content);
  expect(replies.slice(-PARSER_CORPUS.length)).toEqual(PARSER_CORPUS.map(([, content]) => content));

  // stored: the page starts with them
  await page.reload();
  await expect(bubbles(page).last()).toBeVisible();
  await inputAnswers(page, "answering after the reload");
  for (const [name, content] of PARSER_CORPUS) {
    const bubble = bubbles(page)
      .filter({ hasText: content.slice(0, 40) })
      .last();
    await expect(shownAsWritten(bubble), name).toContainText(content.slice(0, 40));
  }
  await expect(errorScreen(page)).toHaveCount(0);
  expect(errors).toEqual([]);
});

test("links drawn in a diagram open like other Markdown links and never take the page away", async ({
  page,
  context,
}) => {
  const diagram = [
    "graph TD",
    "  A[Href node] --> B[\"<a href='https://example.org/label'>label link</a>\"]",
    '  click A href "https://example.org/away"',
  ].join("\n");
  // the outside page is answered here, so the new window shows where it went
  await context.route(/^https:\/\/example\.org\//, (route) =>
    route.fulfill({ contentType: "text/html", body: "<p>outside</p>" }),
  );
  await seedSessions(page, [
    seedSession("Diagram links", [{ role: "assistant", content: "```mermaid\n" + diagram + "\n```" }]),
  ]);
  await signIn(page);
  await chatReady(page);
  const app = page.url();
  const box = page.locator("#chat-scroll .mermaid");
  await expect(box.locator("svg")).toBeVisible();
  const links = box.locator("a");
  await expect(links).toHaveCount(2);
  for (const [i, address] of ["https://example.org/away", "https://example.org/label"].entries()) {
    const popup = context.waitForEvent("page");
    await links.nth(i).click();
    expect((await popup).url()).toContain(address);
    await (await popup).close();
    expect(page.url()).toBe(app);
    await expect(input(page)).toBeVisible();
  }
});

// The signed-in home page: the app has started on the address.
const home = (page: Page) => page.getByRole("heading", { name: "Tallowmere", level: 1 });

test("a reply link whose hash names another host keeps the app, on the click and after a reload", async ({ page }) => {
  const errors: string[] = [];
  page.on("pageerror", (e) => errors.push(e.message));
  await seedSessions(page, [
    seedSession("Links", [{ role: "assistant", content: "Read [the guide](/#//evil.example/x)." }]),
  ]);
  await signIn(page);
  await chatReady(page);
  const origin = new URL(page.url()).origin;
  // Links to "/#" stay in this window: the page loads that address and starts on it.
  await page.getByRole("link", { name: "the guide" }).click();
  await expect(home(page)).toBeInViewport();
  expect(new URL(page.url()).origin).toBe(origin);
  await page.reload();
  await expect(home(page)).toBeInViewport();
  // The same kind of address typed or bookmarked, in the spellings browsers read as another host.
  for (const address of ["/#//evil.example/x", "/#/\\evil.example/x", "/#/\\/evil.example", "/#///evil.example"]) {
    await page.goto(address);
    await expect(home(page), address).toBeInViewport();
    expect(new URL(page.url()).origin, address).toBe(origin);
    await page.reload();
    await expect(home(page), address).toBeInViewport();
  }
  expect(errors).toEqual([]);
});

// Diagrams that once held the page for seconds each, at every opening of their session.
// (Each reply stays under the length past which a text is shown as written.)
const flowchart = (nodes: number, edges: number) =>
  ["graph TD", ...Array.from({ length: edges }, (_, i) => `  N${i % nodes}-->N${(i * 7 + 3) % nodes}`)].join("\n");
const mindmap = (nodes: number) =>
  ["mindmap", "  root((Plan))", ...Array.from({ length: nodes - 1 }, (_, i) => `${" ".repeat(3 + (i % 3))}i${i}`)].join(
    "\n",
  );
const fenced = (source: string) => "```mermaid\n" + source + "\n```";

test("stored replies of large diagrams open without drawing them; each is drawn when asked", async ({ page }) => {
  test.setTimeout(120_000);
  const errors: string[] = [];
  page.on("pageerror", (e) => errors.push(e.message));
  const flowcharts = Array.from({ length: 14 }, () => fenced(flowchart(20, 296))).join("\n\n");
  const mindmaps = Array.from({ length: 12 }, () => fenced(mindmap(299))).join("\n\n");
  expect(Math.max(flowcharts.length, mindmaps.length)).toBeLessThan(50_000);
  await seedSessions(page, [
    seedSession("Large diagrams", [
      { role: "assistant", content: flowcharts },
      { role: "assistant", content: mindmaps },
      { role: "assistant", content: fenced("graph TD; A[small] --> B[drawn unasked]") },
    ]),
  ]);
  await signIn(page);
  await chatReady(page);
  const small = bubbles(page).nth(2).locator(".mermaid svg");
  await expect(small).toBeVisible({ timeout: 30_000 });
  await inputAnswers(page, "answering while the diagrams wait");
  const asks = page.locator("#chat-scroll").getByRole("button", { name: "Draw diagram" });
  await expect(asks).toHaveCount(26);
  expect(await page.locator("#chat-scroll .mermaid svg").count()).toBe(1);

  await asks.first().scrollIntoViewIfNeeded();
  await asks.first().click();
  await expect(bubbles(page).first().locator(".mermaid svg")).toHaveCount(1, { timeout: 60_000 });
  await expect(asks).toHaveCount(25);
  await inputAnswers(page, "answering after one was drawn");
  expect(errors).toEqual([]);
});

// Diagrams whose cost is not their length: mermaid steps through a gantt task day by day when a
// date is excluded, and draws a packet row by row of its bits. Short sources that held the page
// for seconds to a minute at every opening of their session.
const gantt = (...tasks: string[]) =>
  ["gantt", "  dateFormat YYYY-MM-DD", "  excludes 2024-01-02", ...tasks.map((t) => `  ${t}`)].join("\n");
const packet = 'packet-beta\n  0-9999999: "payload"';
const COSTLY_DIAGRAMS: [string, string[]][] = [
  ["a gantt task of 1 000 000 days past an excluded date", [gantt("Task :a, 2024-01-01, 1000000d")]],
  ["a gantt task of 2 900 000 days", [gantt("Task :a, 2024-01-01, 2900000d")]],
  [
    "20 gantt tasks of 100 000 days",
    [gantt(...Array.from({ length: 20 }, (_, i) => `Task ${i} :t${i}, 2024-01-01, 100000d`))],
  ],
  ["a packet of 10 000 000 bits", [packet]],
  ["ten such packets in one reply", Array<string>(10).fill(packet)],
];
// Their ordinary kin, drawn unasked.
const CHEAP_DIAGRAMS: [string, string][] = [
  ["a three-node flowchart", "graph LR\n  A-->B-->C"],
  ["a gantt chart of a few weeks past an excluded date", gantt("Plan :p, 2024-01-01, 10d", "Build :after p, 14d")],
  [
    "a TCP header as a packet",
    [
      "packet-beta",
      '  0-15: "Source Port"',
      '  16-31: "Destination Port"',
      '  32-63: "Sequence Number"',
      '  64-95: "Acknowledgment Number"',
      '  96-99: "Data Offset"',
      '  100-105: "Reserved"',
      '  106-111: "Flags"',
      '  112-127: "Window"',
      '  128-143: "Checksum"',
      '  144-159: "Urgent Pointer"',
    ].join("\n"),
  ],
];
// Far more than the drawn diagrams above hold, far fewer than one costly diagram drawn.
const SVG_ELEMENTS_BOUND = 2_000;

test("short diagrams of costly kinds, stored or streamed, wait to be asked; their ordinary kin are drawn", async ({
  page,
}) => {
  const errors: string[] = [];
  page.on("pageerror", (e) => errors.push(e.message));
  await seedSessions(page, [
    seedSession("Costly diagrams", [
      ...CHEAP_DIAGRAMS.map(([, source]) => ({ role: "assistant" as const, content: fenced(source) })),
      ...COSTLY_DIAGRAMS.map(([, sources]) => ({
        role: "assistant" as const,
        content: sources.map(fenced).join("\n\n"),
      })),
    ]),
  ]);
  await signIn(page);
  await chatReady(page);
  for (const [i, [name]] of CHEAP_DIAGRAMS.entries())
    await expect(bubbles(page).nth(i).locator(".mermaid svg"), name).toHaveCount(1);
  for (const [i, [name, sources]] of COSTLY_DIAGRAMS.entries()) {
    const bubble = bubbles(page).nth(CHEAP_DIAGRAMS.length + i);
    await expect(bubble.getByRole("button", { name: "Draw diagram" }), name).toHaveCount(sources.length);
    expect(await bubble.locator(".mermaid svg").count(), name).toBe(0);
  }
  await inputAnswers(page, "answering while the diagrams wait");

  // The same while a reply streams in: each diagram is looked at as the text grows.
  const reply = [COSTLY_DIAGRAMS[0][1][0], packet].map(fenced).join("\n\nand\n\n");
  const third = Math.ceil(reply.length / 3);
  const chunks = [0, 1, 2].map((k) => `0:${JSON.stringify(reply.slice(k * third, (k + 1) * third))}\n`);
  await send(page, `::test:: raw ${JSON.stringify({ chunks, delayMs: 700 })}`);
  const streamed = lastBubble(page);
  await expect(streamed.getByText("Typing…")).toBeVisible();
  await expect(streamed.getByText("Typing…")).toHaveCount(0);
  await expect(streamed.getByRole("button", { name: "Draw diagram" })).toHaveCount(2);
  await inputAnswers(page, "answering after the reply");
  expect(await streamed.locator(".mermaid svg").count()).toBe(0);

  const drawn = await page.locator("#chat-scroll .mermaid svg *").count();
  expect(drawn).toBeGreaterThan(0);
  expect(drawn).toBeLessThan(SVG_ELEMENTS_BOUND);
  expect(errors).toEqual([]);
});

test("a diagram whose reading runs past its time is ended in its worker and waits to be asked", async ({ page }) => {
  // Every reading of this page's diagrams stalls far past its time.
  await page.addInitScript(() => Object.assign(window, { __diagramStallMs: 30_000 }));
  await seedSessions(page, [
    seedSession("Slow reading", [{ role: "assistant", content: fenced("graph LR\n  A[Ask] --> B[Answer]") }]),
  ]);
  await signIn(page);
  await chatReady(page);
  const box = page.locator("#chat-scroll .mermaid");
  await expect(box.getByRole("button", { name: "Draw diagram" })).toBeVisible();
  await inputAnswers(page, "answering while it was read");
  expect(await box.locator("svg").count()).toBe(0);
  // Asked for, it is drawn without a reading.
  await box.getByRole("button", { name: "Draw diagram" }).click();
  await expect(box.locator("svg")).toBeVisible();
});

test("pointing at a drawn diagram's nodes throws nothing in the page", async ({ page }) => {
  const errors: string[] = [];
  page.on("pageerror", (e) => errors.push(e.message));
  const diagram = ["graph TD", "  A[Ask] --> B[Answer]", '  click A callback "The question"'].join("\n");
  await seedSessions(page, [seedSession("Pointed at", [{ role: "assistant", content: fenced(diagram) }])]);
  await signIn(page);
  await chatReady(page);
  const nodes = page.locator("#chat-scroll .mermaid svg .node");
  await expect(nodes).toHaveCount(2);
  for (const node of await nodes.all()) await node.hover();
  // The hover's handlers have run once a frame has been drawn after it.
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done))));
  expect(errors).toEqual([]);
});

test("a reply of many small diagrams draws every one of them, and the page answers meanwhile", async ({ page }) => {
  test.setTimeout(120_000);
  const content = Array.from({ length: 20 }, (_, i) =>
    fenced(`graph LR\n  A${i}[Ask] --> B${i}[Answer ${i}] --> C${i}[Done]`),
  ).join("\n\n");
  await seedSessions(page, [seedSession("Small diagrams", [{ role: "assistant", content }])]);
  await signIn(page);
  await chatReady(page);
  await inputAnswers(page, "typing while they are drawn");
  await expect(page.locator("#chat-scroll .mermaid svg")).toHaveCount(20, { timeout: 60_000 });
  await expect(page.locator("#chat-scroll").getByRole("button", { name: "Draw diagram" })).toHaveCount(0);
});

test("a diagram's links carry no address the browser could follow as the page", async ({ page, context }) => {
  const diagram = [
    "graph TD",
    "  A[the worker] --> B[the manifest]",
    '  click A href "/sw.js" _self',
    '  click B href "/manifest.json" _top',
  ].join("\n");
  await seedSessions(page, [seedSession("Worker link", [{ role: "assistant", content: fenced(diagram) }])]);
  await signIn(page);
  await chatReady(page);
  const app = page.url();
  const box = page.locator("#chat-scroll .mermaid");
  await expect(box.locator("svg")).toBeVisible({ timeout: 30_000 });
  const links = box.locator("a");
  await expect(links).toHaveCount(2);
  // Nothing a middle click or a context menu's "Open Link" could take.
  expect(await box.locator("a[href], a[*|href], [target]").count()).toBe(0);
  await links.first().click({ button: "middle" });
  expect(page.url()).toBe(app);
  for (const [i, address] of ["/sw.js", "/manifest.json"].entries()) {
    const popup = context.waitForEvent("page");
    await links.nth(i).click();
    expect(new URL((await popup).url()).pathname).toBe(address);
    await (await popup).close();
    expect(page.url()).toBe(app);
    await expect(input(page)).toBeVisible();
  }
});
