// Storage that fails the page: refused altogether (site data blocked), or full at the sign-in.
import type { Page } from "@playwright/test";
import { readFileSync } from "node:fs";
import { expect, test } from "./fixtures";
import { DEMO_MEMBER, signInFields } from "./helpers/sign-in";
import { bubbles, input, send } from "./chat/chat-helpers";

const notice = (page: Page) => page.getByTestId("storage-notice");

async function signInByHand(page: Page): Promise<void> {
  await page.goto("/auth");
  const { email, password, login } = signInFields(page);
  await email.fill(DEMO_MEMBER.email);
  await email.blur();
  await password.fill(DEMO_MEMBER.password);
  await password.blur();
  await login.click();
}

test("with site data blocked the app starts, signs in and chats in memory, and says nothing is kept", async ({
  page,
}) => {
  const errors: string[] = [];
  page.on("pageerror", (e) => errors.push(e.message));
  // What a browser that blocks the site's data does: reaching local storage at all throws.
  await page.addInitScript(() => {
    Object.defineProperty(window, "localStorage", {
      configurable: true,
      get() {
        throw new DOMException("The operation is insecure.", "SecurityError");
      },
    });
  });
  await signInByHand(page);
  await page.waitForURL("**/chat");
  await expect(input(page)).toBeVisible();
  await expect(notice(page)).toBeVisible();
  await expect(notice(page)).toBeInViewport();
  await expect(notice(page)).toContainText("Nothing is being kept");
  await send(page, "asked while nothing is kept");
  await expect(bubbles(page).last()).toContainText("local stand-in");
  await expect(page.locator(".error")).toHaveCount(0);
  expect(errors).toEqual([]);

  // What the window holds can still leave with the user.
  const download = page.waitForEvent("download");
  await notice(page).getByRole("button", { name: "Export conversations, modes and prompts" }).click();
  const file = JSON.parse(readFileSync(await (await download).path(), "utf8")) as {
    state: { sessions: { messages: { content: string }[] }[] };
  };
  expect(file.state.sessions.flatMap((s) => s.messages.map((m) => m.content))).toContain("asked while nothing is kept");
});

test("signing in with full storage shows the storage notice and its ways out, never the raw quota error", async ({
  page,
}) => {
  await page.addInitScript(() => {
    // Storage takes nothing new; what it holds stays readable.
    Storage.prototype.setItem = function (key: string) {
      throw new DOMException(
        `Failed to execute 'setItem' on 'Storage': Setting the value of '${key}' exceeded the quota.`,
        "QuotaExceededError",
      );
    };
  });
  await signInByHand(page);
  await expect(notice(page)).toBeVisible();
  await expect(page.getByText(/exceeded the quota/)).toHaveCount(0);
  // Signed in all the same, in memory: the chat page answers.
  await page.waitForURL("**/chat");
  await expect(notice(page)).toContainText("Recent changes are not being saved");
  for (const way of ["Export conversations, modes and prompts", "Delete oldest conversation", "Try again"]) {
    await expect(notice(page).getByRole("button", { name: way })).toBeVisible();
  }
  await send(page, "asked with full storage");
  await expect(bubbles(page).last()).toContainText("local stand-in");
});
