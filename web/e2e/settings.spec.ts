import { frameReady, presetConfig, storedConfig } from "./app-helpers";
import { bubbles, chatReady, input, storedSessions } from "./chat/chat-helpers";
import { conversation, seedSession, seedSessions } from "./chat/seed";
import { expect, test } from "./fixtures";
import { createTestUser, signIn } from "./helpers/sign-in";
import { answerEmojiImages, openSettings, settingsRow } from "./settings/settings-helpers";

test.describe("settings page controls", () => {
  test("the theme select sets the body class at once and is stored", async ({ page }) => {
    await openSettings(page);
    const select = settingsRow(page, "Theme").locator("select");
    await select.selectOption("dark");
    await expect(page.locator("body")).toHaveClass(/(^|\s)dark(\s|$)/);
    expect((await storedConfig(page)).theme).toBe("dark");
    // "auto" leaves the body without either class: the system's preference, here dark, decides.
    await page.emulateMedia({ colorScheme: "dark" });
    await select.selectOption("light");
    await expect(page.locator("body")).toHaveClass(/(^|\s)light(\s|$)/);
    await select.selectOption("auto");
    await expect(page.locator("body")).not.toHaveClass(/(^|\s)(dark|light)(\s|$)/);
    expect(await page.evaluate(() => getComputedStyle(document.body).getPropertyValue("--white").trim())).toBe(
      "#1a1a2e",
    );
    await select.selectOption("light");
    await expect(page.locator("body")).toHaveClass(/(^|\s)light(\s|$)/);
    await page.reload();
    await expect(settingsRow(page, "Theme").locator("select")).toHaveValue("light");
  });

  test("the font size slider sizes the chat bubbles", async ({ page }) => {
    await seedSessions(page, [seedSession("Sizes", conversation(2))]);
    await openSettings(page);
    const row = settingsRow(page, "Font Size");
    await expect(row).toContainText("14px");
    await row.locator("input[type=range]").fill("22");
    await expect(row).toContainText("22px");
    expect((await storedConfig(page)).fontSize).toBe(22);
    await page.goto("/chat");
    await chatReady(page);
    await expect(bubbles(page).first().locator(".markdown-body")).toHaveCSS("font-size", "22px");
  });

  test("a stored font size outside the slider's range is drawn within it", async ({ page }) => {
    await seedSessions(page, [seedSession("Sizes", conversation(2))]);
    await presetConfig(page, { fontSize: 1000000 });
    await openSettings(page);
    await expect(settingsRow(page, "Font Size")).toContainText("40px");
    await page.goto("/chat");
    await chatReady(page);
    await expect(bubbles(page).first().locator(".markdown-body")).toHaveCSS("font-size", "40px");
  });

  test("the send key sets the input's placeholder and which key sends", async ({ page, request }) => {
    await signIn(page, await createTestUser(request, { membership: "MEMBER" }));
    await openSettings(page);
    await settingsRow(page, "Send Key").locator("select").selectOption("Ctrl + Enter");
    expect((await storedConfig(page)).submitKey).toBe("Ctrl + Enter");
    await page.goto("/chat");
    await chatReady(page);
    await expect(input(page)).toHaveAttribute("placeholder", "Ctrl + Enter to send");
    const before = (await storedSessions(page))[0]?.messages.length ?? 0;
    await input(page).fill("first line");
    await input(page).press("Enter");
    await expect(input(page)).not.toHaveValue("");
    expect((await storedSessions(page))[0]?.messages.length ?? 0).toBe(before);
    await input(page).fill("sent with control");
    await input(page).press("Control+Enter");
    await expect(input(page)).toHaveValue("");
    await expect(bubbles(page).filter({ hasText: "sent with control" })).toHaveCount(1);
  });

  test('choosing "ar" reloads the settings page in Arabic, right to left', async ({ page }) => {
    await openSettings(page);
    await Promise.all([page.waitForEvent("load"), settingsRow(page, "Language").locator("select").selectOption("ar")]);
    await frameReady(page);
    await expect(page).toHaveURL(/\/settings$/);
    await expect(page.locator(".window-header-main-title")).toHaveText("الإعدادات");
    await expect(page.locator("html")).toHaveAttribute("lang", "ar");
    await expect(page.locator("#app-body")).toHaveCSS("direction", "rtl");
    expect(await page.evaluate(() => localStorage.getItem("lang"))).toBe("ar");
    await expect(page.locator("select").filter({ hasText: "العربية" }).first()).toHaveValue("ar");
  });

  test("the three switches and custom models are stored as set; the model select offers the named models", async ({
    page,
  }) => {
    await openSettings(page);
    const cases = [
      ["Auto Generate Title", "enableAutoGenerateTitle", false],
      ["Hide Builtin Modes", "hideBuiltinModes", true],
      ["Disable auto-completion", "disablePromptHint", true],
    ] as const;
    for (const [title, field, value] of cases) {
      await settingsRow(page, title).locator("input[type=checkbox]").click();
      expect((await storedConfig(page))[field], title).toBe(value);
    }
    await settingsRow(page, "Custom Models").locator("input").fill("alpha,, beta,");
    expect((await storedConfig(page)).customModels).toBe("alpha,, beta,");
    const models = settingsRow(page, "Model").locator("option:not([disabled])");
    await expect(models).toHaveText(["alpha", " beta"]);
    await settingsRow(page, "Model").locator("select").selectOption(" beta");
    expect(((await storedConfig(page)).AIModelSettings as { model: string }).model).toBe(" beta");
  });

  test("the global model settings are stored whole, with their bounds", async ({ page }) => {
    await openSettings(page);
    await settingsRow(page, "Max Tokens").locator("input").fill("250000");
    await settingsRow(page, "Temperature").locator("input[type=range]").fill("0.3");
    await settingsRow(page, "Attached Messages Count").locator("input[type=range]").fill("9");
    await settingsRow(page, "Memory Prompt").locator("input[type=checkbox]").click();
    expect((await storedConfig(page)).AIModelSettings).toEqual({
      historyMessageCount: 9,
      sendMemory: false,
      max_tokens: 100000,
      temperature: 0.3,
    });
    await settingsRow(page, "Max Tokens").locator("input").fill("");
    expect(((await storedConfig(page)).AIModelSettings as { max_tokens: number }).max_tokens).toBe(2000);
    // The emptied field stays empty while it has the focus, and shows the default once left.
    await expect(settingsRow(page, "Max Tokens").locator("input")).toHaveValue("");
    await page.keyboard.press("Tab");
    await expect(settingsRow(page, "Max Tokens").locator("input")).toHaveValue("2000");
  });

  test("Max Tokens typed key by key keeps the typed text and stores what was typed", async ({ page }) => {
    await openSettings(page);
    const field = settingsRow(page, "Max Tokens").locator("input");
    const stored = async () => ((await storedConfig(page)).AIModelSettings as { max_tokens?: number }).max_tokens;
    await field.click();
    await field.pressSequentially("640");
    for (let i = 0; i < 3; i++) await field.press("Backspace");
    await expect(field).toHaveValue("");
    await field.pressSequentially("500");
    await expect(field).toHaveValue("500");
    expect(await stored()).toBe(500);
    await field.press("ControlOrMeta+a");
    await field.pressSequentially("-5");
    expect(await stored()).toBe(0);
    await field.press("ControlOrMeta+a");
    await field.pressSequentially("1e3");
    expect(await stored()).toBe(1000);
    await field.press("ControlOrMeta+a");
    await field.pressSequentially("12.7");
    await expect(field).toHaveValue("12.7");
    expect(await stored()).toBe(13);
    await field.press("Tab");
    await expect(field).toHaveValue("13");
  });

  test("the model select shows the stored model, and nothing while none is set", async ({ page }) => {
    await openSettings(page);
    await settingsRow(page, "Custom Models").locator("input").fill("alpha,beta");
    const select = settingsRow(page, "Model").locator("select");
    const model = async () => ((await storedConfig(page)).AIModelSettings as { model?: string }).model;
    await expect(select).toHaveValue("");
    expect(await model()).toBeUndefined();
    await select.selectOption("alpha");
    await expect(select).toHaveValue("alpha");
    expect(await model()).toBe("alpha");
    await select.selectOption("beta");
    await settingsRow(page, "Custom Models").locator("input").fill("gamma");
    await expect(select).toHaveValue("beta");
    expect(await model()).toBe("beta");
    await page.reload();
    await expect(settingsRow(page, "Model").locator("select")).toHaveValue("beta");
  });

  test("the avatar: an empty box, a picked emoji stored by its code, the delete button empties it", async ({
    page,
  }) => {
    await answerEmojiImages(page);
    await openSettings(page);
    const row = settingsRow(page, "Avatar");
    await expect(row.locator(".user-avatar.no-dark")).toHaveCount(1);
    await row.locator(".user-avatar").click();
    const emoji = page.locator("button[data-unified]").first();
    await expect(emoji).toBeVisible();
    const code = await emoji.getAttribute("data-unified");
    await emoji.click();
    expect((await storedConfig(page)).avatar).toBe(code);
    await expect(page.locator("button[data-unified]")).toHaveCount(0);
    await expect(row.locator(".user-avatar:not(.no-dark) img")).toHaveCount(1);
    await row.locator("button[class*='icon-button']").click();
    expect((await storedConfig(page)).avatar).toBeNull();
    await expect(row.locator(".user-avatar.no-dark")).toHaveCount(1);
  });
});

test.describe("leaving the settings page", () => {
  test("the close button goes home", async ({ page }) => {
    await openSettings(page);
    await page.locator(".window-header").getByRole("button").click();
    await expect(page).toHaveURL(/\/$/);
  });

  test("Escape goes home, also closing an open prompt list, and deletes no conversation", async ({ page }) => {
    await seedSessions(page, [seedSession("Keep me", conversation(4)), seedSession("Me too", conversation(2))]);
    await openSettings(page);
    const before = await storedSessions(page);
    await settingsRow(page, "Prompt List").getByRole("button", { name: "Edit" }).click();
    await expect(page.getByRole("dialog")).toBeVisible();
    await page.keyboard.press("Escape");
    await expect(page).toHaveURL(/\/$/);
    await expect(page.getByRole("dialog")).toHaveCount(0);
    expect(await storedSessions(page)).toEqual(before);
    // Back on the page, the dialog stays closed.
    await openSettings(page);
    await expect(page.getByRole("dialog")).toHaveCount(0);
  });
});

test.describe("danger zone", () => {
  const confirmDialog = (page: import("@playwright/test").Page) => page.getByRole("dialog");

  test("reset, confirmed, puts back every setting and touches nothing else", async ({ page }) => {
    await seedSessions(page, [seedSession("Stays", conversation(2))]);
    await presetConfig(page, {
      theme: "dark",
      submitKey: "Alt + Enter",
      fontSize: 30,
      avatar: "1f600",
      hideBuiltinModes: true,
      customModels: "m1",
      AIModelSettings: { historyMessageCount: 20, sendMemory: false, max_tokens: 900 },
    });
    await page.addInitScript(() => {
      if (!sessionStorage.getItem("lang-set")) {
        localStorage.setItem("lang", "en");
        localStorage.setItem(
          "prompt-store",
          JSON.stringify({ state: { counter: 0, prompts: {}, lastUpdateTime: 0 }, version: 3 }),
        );
        sessionStorage.setItem("lang-set", "1");
      }
    });
    await openSettings(page);
    const others = await page.evaluate(() =>
      Object.fromEntries(
        Object.keys(localStorage)
          .filter((k) => k !== "app-config")
          .map((k) => [k, localStorage.getItem(k)]),
      ),
    );

    // Cancelling leaves it all as it was.
    await settingsRow(page, "Reset All Settings").getByRole("button").click();
    await confirmDialog(page).getByRole("button", { name: "Cancel" }).click();
    expect((await storedConfig(page)).theme).toBe("dark");

    await settingsRow(page, "Reset All Settings").getByRole("button").click();
    await expect(confirmDialog(page)).toContainText("Confirm to reset all settings to default?");
    await confirmDialog(page).getByRole("button", { name: "Confirm" }).click();
    await expect(page.locator("body")).toHaveClass(/(^|\s)light(\s|$)/);
    expect(await storedConfig(page)).toMatchObject({
      theme: "light",
      submitKey: "Enter",
      fontSize: 14,
      avatar: null,
      enableAutoGenerateTitle: true,
      hideBuiltinModes: false,
      disablePromptHint: false,
      customModels: "",
      AIModelSettings: { historyMessageCount: 4, sendMemory: true },
    });
    const after = await page.evaluate(() =>
      Object.fromEntries(
        Object.keys(localStorage)
          .filter((k) => k !== "app-config")
          .map((k) => [k, localStorage.getItem(k)]),
      ),
    );
    expect(after).toEqual(others);
  });

  test("clear all data, confirmed, empties storage and starts again as on a first visit", async ({ page, request }) => {
    await seedSessions(page, [seedSession("Old talk", conversation(2))]);
    await signIn(page, await createTestUser(request, { membership: "MEMBER" }));
    await page.evaluate(() => {
      localStorage.setItem("lang", "en");
      localStorage.setItem(
        "prompt-store",
        JSON.stringify({ state: { counter: 1, prompts: {}, lastUpdateTime: 0 }, version: 3 }),
      );
    });
    await openSettings(page);
    await settingsRow(page, "Clear All Data").getByRole("button").click();
    await expect(confirmDialog(page)).toContainText("Confirm to clear all messages and settings?");
    await Promise.all([
      page.waitForEvent("load"),
      confirmDialog(page).getByRole("button", { name: "Confirm" }).click(),
    ]);
    await frameReady(page);
    const keys = await page.evaluate(() => Object.keys(localStorage).sort());
    // Only what a first start writes by itself: no sign-in, no language, no prompts.
    for (const gone of ["lang", "prompt-store", "auth_user_info", "supabase_auth_token", "membershipInfo"])
      expect(keys).not.toContain(gone);
    expect(keys.some((k) => k.startsWith("sb-"))).toBe(false);
    expect((await storedSessions(page)).map((s) => s.topic)).not.toContain("Old talk");
    await page.goto("/");
    await expect(page.getByRole("button", { name: "Sign In" })).toBeVisible();
  });
});
