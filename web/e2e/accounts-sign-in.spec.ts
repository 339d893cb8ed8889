// Signing in through the sign-in page: the demo member, a refused password, the field checks.
import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures";
import { DEMO_MEMBER, signIn, signInFields } from "./helpers/sign-in";

const CACHE_KEYS = ["supabase_auth_token", "supabase_auth_token_expiry", "auth_user_info", "membershipInfo"];

const storedKeys = (page: Page) => page.evaluate(() => Object.keys(localStorage));
const readStored = (page: Page, key: string) => page.evaluate((k) => localStorage.getItem(k), key);

test("the demo member signs in, lands on the chat page and gets an answer", async ({ page }) => {
  const consoleText: string[] = [];
  page.on("console", (m) => consoleText.push(m.text()));
  await signIn(page);
  await expect(page).toHaveURL(/\/chat$/);

  const info = JSON.parse((await readStored(page, "membershipInfo")) ?? "null");
  expect(info).toMatchObject({ email: DEMO_MEMBER.email, username: "demo", membership: "MEMBER" });
  expect(Object.keys(info)).toEqual(["userId", "email", "username", "membership"]);
  expect(JSON.parse((await readStored(page, "auth_user_info")) ?? "null")).toEqual({
    userId: info.userId,
    email: DEMO_MEMBER.email,
    membership: "MEMBER",
  });

  const input = page.locator("textarea").first();
  await input.fill("Does the sign-in reach the AI service?");
  await input.press("Enter");
  await expect(page.getByText("local stand-in").first()).toBeVisible();

  // Nothing secret reaches the console.
  const token = (await readStored(page, "supabase_auth_token")) ?? "";
  expect(token.split(".")).toHaveLength(3);
  const session = await page.evaluate(() => {
    const key = Object.keys(localStorage).find((k) => k.startsWith("sb-") && k.endsWith("-auth-token"));
    return key ? (JSON.parse(localStorage.getItem(key) ?? "{}") as { refresh_token?: string }) : {};
  });
  for (const secret of [token, session.refresh_token ?? "missing", DEMO_MEMBER.password]) {
    expect(consoleText.filter((line) => line.includes(secret))).toEqual([]);
  }
  for (const line of ["✅ Login successful, redirecting to chat...", "🔐 Auth token stored for AI service:"]) {
    expect(consoleText.some((text) => text.startsWith(line))).toBe(true);
  }

  // Signed in, the sign-in page passes straight on to the chat page.
  await page.goto("/auth");
  await expect(page).toHaveURL(/\/chat$/);
});

test("a wrong password shows the backend's message and writes nothing", async ({ page }) => {
  await page.goto("/auth");
  await expect(page.getByRole("heading", { name: "Sign In", level: 1 })).toBeVisible();
  await expect(page.getByText("Sign in as Corvinate member to use AI")).toBeVisible();
  const learnMore = page.getByRole("link", { name: "Learn More" });
  await expect(learnMore).toHaveAttribute("target", "_blank");
  await expect(learnMore).toHaveAttribute("rel", "noopener noreferrer");
  const f = signInFields(page);
  await f.email.fill(DEMO_MEMBER.email);
  await f.password.fill("not-the-password");
  await f.login.click();
  await expect(page.getByText("Invalid login credentials")).toBeVisible();
  await expect(page).toHaveURL(/\/auth$/);
  await expect(f.login).toBeEnabled();
  await expect(f.email).toHaveValue(DEMO_MEMBER.email);
  await expect(f.password).toHaveValue("not-the-password");
  const keys = await storedKeys(page);
  expect(keys.filter((k) => CACHE_KEYS.includes(k) || k.startsWith("sb-"))).toEqual([]);
});

test.describe("field checks", () => {
  const cases = [
    { field: "email", text: "", message: "Email is required" },
    { field: "email", text: "   ", message: "Email is required" },
    { field: "email", text: "ann@corp", message: "Please enter a valid email address" },
    { field: "email", text: "ann smith@corp.test", message: "Please enter a valid email address" },
    { field: "password", text: "", message: "Password is required" },
    { field: "password", text: "12345", message: "Password must be at least 6 characters long" },
  ] as const;

  test("leaving a field shows its message, typing clears it, Login stays disabled", async ({ page }) => {
    await page.goto("/auth");
    const f = signInFields(page);
    await expect(f.email).toBeFocused();
    for (const c of cases) {
      const other = c.field === "email" ? f.password : f.email;
      await other.fill(c.field === "email" ? "secret-ok" : "ann@corp.test");
      const input = f[c.field];
      await input.fill(c.text);
      await input.blur();
      await expect(page.getByText(c.message)).toBeVisible();
      await expect(f.login).toBeDisabled();
      await input.pressSequentially("x");
      await expect(page.getByText(c.message)).toHaveCount(0);
    }
  });

  test("no message before a field is left, and Enter never submits", async ({ page }) => {
    const tokenRequests: string[] = [];
    page.on("request", (r) => {
      if (r.url().includes("/auth/v1/token")) tokenRequests.push(r.postData() ?? "");
    });
    await page.goto("/auth");
    const f = signInFields(page);
    await f.email.fill("ann");
    await expect(page.getByText("Please enter a valid email address")).toHaveCount(0);
    await f.email.fill(`  ${DEMO_MEMBER.email}  `);
    await f.password.fill("      ");
    await expect(f.login).toBeEnabled();
    await f.password.press("Enter");
    await f.email.press("Enter");

    // A click sends the e-mail as the field holds it (an e-mail input drops outer spaces itself).
    // It is another e-mail than at the Enter presses, so a request they sent would show.
    await f.email.fill(`  other-${DEMO_MEMBER.email}  `);
    await f.login.click();
    await expect(page.getByText("Invalid login credentials")).toBeVisible();
    expect(tokenRequests).toHaveLength(1);
    expect(JSON.parse(tokenRequests[0])).toMatchObject({ email: await f.email.inputValue(), password: "      " });
  });
});
