import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { bubbles, chatReady, input } from "./chat/chat-helpers";
import { seedSession, seedSessions } from "./chat/seed";
import { activeTopic, rows } from "./conversations/helpers";
import { runCommand } from "./palette/palette-helpers";

const DIAGRAM = "Flow:\n\n```mermaid\ngraph TD\n  Start --> Finish\n```";

// Each place opens something that an Escape closes or cancels, and says what must be gone after it.
const places: ReadonlyArray<[string, (page: Page) => Promise<void>, (page: Page) => Promise<void>]> = [
  [
    "the export dialog",
    async (page) => {
      await runCommand(page, "export", "Export");
      await expect(page.locator(".modal-mode").filter({ hasText: "Export Messages" })).toBeVisible();
    },
    async (page) => expect(page.locator(".modal-mode")).toHaveCount(0),
  ],
  [
    "the diagram preview",
    async (page) => {
      const diagram = bubbles(page).filter({ hasText: "Flow:" }).locator(".mermaid.no-dark");
      await expect(diagram.locator("svg")).toBeVisible();
      await diagram.click();
      await expect(page.locator(".modal-mode img[alt='preview']")).toBeVisible();
    },
    async (page) => expect(page.locator(".modal-mode")).toHaveCount(0),
  ],
  [
    "the confirmation of deleting another session",
    async (page) => {
      await rows(page).nth(1).getByRole("button", { name: "Session menu" }).click();
      await page.getByRole("menuitem", { name: "Delete" }).click();
      await expect(page.locator(".modal-mode").filter({ hasText: "Confirm to delete" })).toBeVisible();
    },
    async (page) => expect(page.locator(".modal-mode")).toHaveCount(0),
  ],
  [
    "an input-method composition",
    async (page) => {
      await input(page).focus();
      await page.evaluate(() =>
        document
          .getElementById("user-input")!
          .dispatchEvent(new CompositionEvent("compositionstart", { bubbles: true })),
      );
    },
    async (page) => {
      await page.evaluate(() =>
        document
          .getElementById("user-input")
          ?.dispatchEvent(new CompositionEvent("compositionend", { bubbles: true, data: "" })),
      );
    },
  ],
];

test.describe("an Escape that closes or cancels something does only that", () => {
  test.beforeEach(async ({ page }) => {
    await seedSessions(page, [
      seedSession("Alpha talk", [
        { role: "user", content: "draw it" },
        { role: "assistant", content: DIAGRAM },
      ]),
      seedSession("Beta talk", [{ role: "user", content: "beta question" }]),
    ]);
    await signIn(page);
    await chatReady(page);
  });

  for (const [place, open, gone] of places) {
    test(place, async ({ page }) => {
      await open(page);
      await page.keyboard.press("Escape");
      await gone(page);
      await expect(rows(page)).toHaveCount(2);
      expect(await activeTopic(page)).toBe("Alpha talk");
      await expect(page.getByText("Chat Deleted")).toHaveCount(0);
      // With nothing open (the session menu's dropdown included), the same key is the chat input's again.
      await expect(page.locator("[role='menu']:visible")).toHaveCount(0);
      await page.keyboard.press("Escape");
      await expect(page.getByText("Chat Deleted")).toBeVisible();
    });
  }
});

test("a held Escape deletes one conversation and shows one toast", async ({ page }) => {
  await seedSessions(
    page,
    Array.from({ length: 20 }, (_, i) =>
      seedSession(`Talk ${i + 1}`, [{ role: "user", content: `question ${i + 1}` }]),
    ),
  );
  await signIn(page);
  await chatReady(page);
  await expect(rows(page)).toHaveCount(20);
  // A one-second hold: the press, then the key's auto-repeats.
  for (let i = 0; i < 12; i++) await page.keyboard.down("Escape");
  await page.keyboard.up("Escape");
  await expect(page.getByText("Chat Deleted")).toHaveCount(1);
  await expect(rows(page)).toHaveCount(20);
  const topics = await page.evaluate(() =>
    JSON.parse(localStorage.getItem("chat-store")!).state.sessions.map((s: { topic: string }) => s.topic),
  );
  expect(topics).toHaveLength(20);
  expect(topics).not.toContain("Talk 1");
  // The next press is a press of its own.
  await page.keyboard.press("Escape");
  await expect(page.getByText("Chat Deleted")).toHaveCount(2);
});
