import type { Page, Request } from "@playwright/test";
import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { bubbles, chatReady, lastBubble, send, storedSessions } from "./chat/chat-helpers";
import { conversation, seedSession, seedSessions } from "./chat/seed";
import { runCommand } from "./palette/palette-helpers";

/** Every request to the AI chat service from now on. */
function chatRequests(page: Page): Request[] {
  const seen: Request[] = [];
  page.on("request", (r) => {
    if (r.url().includes("/api/chat")) seen.push(r);
  });
  return seen;
}

const active = async (page: Page) => {
  const doc = await page.evaluate(() => JSON.parse(localStorage.getItem("chat-store") ?? "{}"));
  return doc.state.sessions[doc.state.activeSessionIndex] as {
    topic: string;
    mode: { id: string };
    contextStart?: number;
    messages: { content: string; role: string }[];
  };
};

test.describe("palette commands", () => {
  test.beforeEach(async ({ page }) => {
    await seedSessions(page, [seedSession("Old talk", conversation(6)), seedSession("Other", conversation(2))]);
    await signIn(page);
    await chatReady(page);
  });

  test("a mode command restarts the session in that mode", async ({ page }) => {
    await runCommand(page, "brainstorm", "Brainstorm");
    await expect(lastBubble(page)).toContainText("What's the up?");
    const session = await active(page);
    expect(session.topic).toBe("Brainstorm");
    expect(session.messages.map((m) => m.role)).toEqual(["system", "assistant"]);
  });

  test("a text tool command answers locally from then on", async ({ page }) => {
    const requests = chatRequests(page);
    await runCommand(page, "upper case", "⬆️ To upper case");
    await expect(lastBubble(page)).toContainText("Using mode: ⬆️ To upper case");
    await send(page, "quiet words");
    await expect(lastBubble(page)).toContainText("QUIET WORDS");
    expect(requests).toHaveLength(0);
  });

  test("a prompt command puts its text in the conversation and sends nothing", async ({ page }) => {
    const requests = chatRequests(page);
    const before = await bubbles(page).count();
    await runCommand(page, "travel guide", "Travel Guide");
    await expect(lastBubble(page)).toContainText("I want you to act as a travel guide.");
    await expect(bubbles(page)).toHaveCount(before + 1);
    const session = await active(page);
    expect(session.mode.id).toBe("Fastest AI");
    expect(session.messages.at(-1)?.role).toBe("user");
    expect(requests).toHaveLength(0);
  });

  test("Clear Context draws the divider before its notice", async ({ page }) => {
    await runCommand(page, "clear context", "Clear Context");
    await expect(page.locator('[class*="clear-context-tips"]')).toHaveText("Context Cleared");
    await expect(lastBubble(page)).toContainText("Context Cleared");
    expect((await active(page)).contextStart).toBe(6);
  });

  test("Delete All Chats asks first and deletes only on Confirm", async ({ page }) => {
    await runCommand(page, "delete all", "Delete All Chats");
    const dialog = page.locator(".modal-mode").filter({ hasText: "Delete All Chats" });
    await expect(dialog).toBeVisible();
    await dialog.getByRole("button", { name: "Cancel" }).click();
    await expect(dialog).toBeHidden();
    expect((await storedSessions(page)).map((s) => s.topic)).toEqual(["Old talk", "Other"]);

    await runCommand(page, "delete all", "Delete All Chats");
    await dialog.getByRole("button", { name: "Confirm" }).click();
    await expect.poll(async () => (await storedSessions(page)).length).toBe(1);
    expect((await storedSessions(page))[0].messages).toEqual([]);
  });

  test("Export opens the export dialog from the home page", async ({ page }) => {
    await page.goto("/");
    await expect(page.getByRole("button", { name: "Old talk", exact: true })).toBeVisible();
    await expect(page.locator(".modal-mode")).toHaveCount(0);
    await runCommand(page, "export", "Export");
    await page.waitForURL("**/chat");
    await expect(page.locator(".modal-mode").filter({ hasText: "Export Messages" })).toBeVisible();
  });
});
