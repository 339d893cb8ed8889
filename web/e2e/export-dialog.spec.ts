import { readFile } from "node:fs/promises";
import type { Download, Page } from "@playwright/test";
import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { chatReady } from "./chat/chat-helpers";
import { seedSession, seedSessions } from "./chat/seed";
import { exportDialog } from "./chat/export-helpers";
import { runCommand } from "./palette/palette-helpers";

const TOPIC = "Trip plan";
const CONVERSATION = [
  { role: "user" as const, content: "Where should I **go** in spring?" },
  { role: "assistant" as const, content: "\nTry *Lisbon*:\n\n| day | place |\n|---|---|\n| 1 | Alfama |\n\n" },
  { role: "user" as const, content: "And the food?" },
  { role: "assistant" as const, content: "Pastéis de nata, of course." },
];
const MARKDOWN_FILE =
  "# Trip plan\n\n## User:\nWhere should I **go** in spring?\n\n## AI:\nTry *Lisbon*:\n\n| day | place |\n|---|---|\n| 1 | Alfama |" +
  "\n\n## User:\nAnd the food?\n\n## AI:\nPastéis de nata, of course.";

const dialog = exportDialog;

/** The palette's "Export" command opens the dialog. */
async function openDialog(page: Page) {
  await runCommand(page, "export", "Export");
  await expect(dialog(page)).toBeVisible();
}

async function openExport(page: Page, format: "text" | "image" | "json") {
  await openDialog(page);
  await expect(dialog(page).locator("[data-selected]")).toHaveCount(CONVERSATION.length);
  await dialog(page).locator("select").selectOption(format);
  await dialog(page).getByText("Preview", { exact: true }).click();
}

async function download(page: Page): Promise<{ name: string; bytes: Buffer }> {
  const [file] = await Promise.all([
    page.waitForEvent("download"),
    dialog(page).getByRole("button", { name: "Download" }).click(),
  ]);
  return { name: (file as Download).suggestedFilename(), bytes: await readFile((await file.path())!) };
}

test.describe("export and sharing", () => {
  test.beforeEach(async ({ page }) => {
    await seedSessions(page, [seedSession(TOPIC, CONVERSATION)]);
    await signIn(page);
    await chatReady(page);
  });

  test("the Markdown export downloads and copies the conversation text", async ({ page, context }) => {
    await context.grantPermissions(["clipboard-read", "clipboard-write"]);
    await openExport(page, "text");
    await expect(dialog(page).locator(".markdown-body pre")).toHaveText(MARKDOWN_FILE);
    const file = await download(page);
    expect(file.name).toBe("Trip plan.md");
    expect(file.bytes.toString("utf8")).toBe(MARKDOWN_FILE);
    await dialog(page).getByRole("button", { name: "Copy", exact: true }).click();
    await expect.poll(() => page.evaluate(() => navigator.clipboard.readText())).toBe(MARKDOWN_FILE);
  });

  test("the JSON export is valid compact JSON that starts with the system message", async ({ page }) => {
    await openExport(page, "json");
    await expect(dialog(page).locator("code.language-json")).toContainText('"role": "system"');
    const file = await download(page);
    expect(file.name).toBe("Trip plan.json");
    const text = file.bytes.toString("utf8");
    expect(text).not.toMatch(/\n|": /);
    expect(JSON.parse(text)).toEqual({
      messages: [{ role: "system", content: "You are an assistant that Trip plan" }, ...CONVERSATION],
    });
  });

  test("a single chosen message is exported alone", async ({ page }) => {
    await openDialog(page);
    await dialog(page).getByRole("button", { name: "Clear" }).click();
    await dialog(page).locator(".message-selector .one-line", { hasText: "And the food?" }).click();
    await dialog(page).locator("select").selectOption("json");
    await dialog(page).getByText("Preview", { exact: true }).click();
    const doc = JSON.parse((await download(page)).bytes.toString("utf8")) as { messages: { content: string }[] };
    expect(doc.messages.map((m) => m.content)).toEqual(["You are an assistant that Trip plan", "And the food?"]);
  });

  test("the PNG card downloads as a real PNG image of the chat", async ({ page }) => {
    await openExport(page, "image");
    const card = dialog(page).locator('[class*="preview-body"]');
    await expect(card).toContainText("Tallowmere");
    await expect(card.locator(".markdown-body table")).toBeVisible();
    const file = await download(page);
    expect(file.name).toBe("Trip plan.png");
    expect([...file.bytes.subarray(0, 8)]).toEqual([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
    const width = file.bytes.readUInt32BE(16);
    const height = file.bytes.readUInt32BE(20);
    const box = (await card.boundingBox())!;
    expect(width).toBeGreaterThanOrEqual(Math.floor(box.width) - 1);
    expect(height).toBeGreaterThanOrEqual(Math.floor(box.height) - 1);
    expect(file.bytes.length).toBeGreaterThan(5_000);
  });

  test("sharing posts the rendered messages and opens the link 800 ms after showing it", async ({ page, context }) => {
    await openExport(page, "text");
    const posted = page.waitForRequest((r) => r.method() === "POST" && r.url().endsWith("/sharegpt"));
    const popup = context.waitForEvent("page");
    await dialog(page).getByRole("button", { name: "ShareGPT" }).click();
    const body = (await posted).postDataJSON() as { items: { from: string; value: string }[] };
    // Signed in: the backend keeps the share within this user's room of its store.
    expect((await posted).headers().authorization).toMatch(/^Bearer \S+$/);
    expect(body.items.map((i) => i.from)).toEqual(["human", "gpt", "human", "gpt", "human"]);
    expect(body.items[0].value).toBe("Where should I go in spring?");
    expect(body.items[1].value).toContain("<em>Lisbon</em>");
    expect(body.items[1].value).toContain("<table>");
    expect(body.items[3].value).toContain("Pastéis de nata");

    const link = page.locator("[role=dialog] input[readonly]");
    await expect(link).toHaveValue(/^http:\/\/127\.0\.0\.1:\d+\/share\/.+/);
    const shown = Date.now();
    const opened = await popup;
    await opened.waitForLoadState();
    expect(opened.url()).toBe(await link.inputValue());
    expect(Date.now() - shown).toBeGreaterThanOrEqual(500);
    await expect(opened.locator("body")).toContainText("Pastéis de nata");
  });

  test("a failed share shows the error in a toast and no link", async ({ page }) => {
    await page.route("**/sharegpt", (route) => route.abort("connectionrefused"));
    await openExport(page, "text");
    await dialog(page).getByRole("button", { name: "ShareGPT" }).click();
    await expect(page.getByText(/TypeError/)).toBeVisible();
    await expect(page.locator("[role=dialog] input[readonly]")).toHaveCount(0);
  });
});

test.describe("file names made from a topic", () => {
  const ALL = [
    ["text", ".md"],
    ["json", ".json"],
    ["image", ".png"],
  ] as const;
  // (The card itself cannot be drawn around a NUL: its picture is XML.)
  const TEXTS = ALL.slice(0, 2);
  const cases = [
    { topic: "Trip plan\n", name: "Trip plan", formats: ALL },
    { topic: "Trip\r\nplan  for a\\b/c", name: "Trip plan for a_b_c", formats: ALL },
    { topic: "", name: "download", formats: ALL },
    { topic: "before\u0000after", name: "before after", formats: TEXTS },
  ];
  for (const { topic, name, formats } of cases) {
    test(`the topic ${JSON.stringify(topic)} saves its exports as "${name}"`, async ({ page }) => {
      await seedSessions(page, [seedSession(topic, CONVERSATION)]);
      await signIn(page);
      await chatReady(page);
      for (const [format, extension] of formats) {
        await openExport(page, format);
        expect((await download(page)).name, format).toBe(name + extension);
        await dialog(page).getByRole("button", { name: "close" }).click();
        await expect(dialog(page)).toHaveCount(0);
      }
    });
  }
});
