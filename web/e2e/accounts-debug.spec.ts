// The authentication debug page: its refreshed state record and its test request.
import { expect, test } from "./fixtures";
import { createTestUser, signIn } from "./helpers/sign-in";

type DebugRecord = {
  isLoggedIn: boolean;
  hasToken: boolean;
  aiServiceUrl: string;
  localStorage: { authToken: string; authExpiry: string; authUserInfo: string };
};

test("signed out, the page shows no token and asks for a sign-in", async ({ page }) => {
  await page.goto("/debug");
  await expect(page.getByRole("heading", { name: "🔍 Authentication Debug" })).toBeVisible();
  const state = page.locator("pre").first();
  await expect(state).toContainText('"hasToken": false');
  const record = JSON.parse((await state.textContent()) ?? "{}") as DebugRecord;
  expect(record.localStorage).toEqual({ authToken: "Missing", authExpiry: "Not set", authUserInfo: "Not set" });
  expect(record.aiServiceUrl).toMatch(/\/api\/chat$/);
  await expect(page.getByRole("button", { name: "Login Required" })).toBeDisabled();
  for (const heading of ["Authentication State", "AI Service Test", "Instructions"]) {
    await expect(page.getByRole("heading", { name: heading, level: 3 })).toBeVisible();
  }
  await expect(page.locator("p", { hasText: "1. If not logged in" })).toHaveText(
    "1. If not logged in, go to /auth to sign in" +
      "2. After login, come back to this page" +
      '3. Click "Test AI Service" to verify the integration' +
      "4. Check the console for detailed logs",
  );
});

test("signed in, the page refreshes every two seconds and its test request succeeds", async ({ page, request }) => {
  // Short-lived tokens: the library renews them at every lookup, so each refresh shows a new expiry.
  const user = await createTestUser(request, { membership: "MEMBER", tokenTtl: 5 });
  await signIn(page, user);
  await page.goto("/debug");
  const state = page.locator("pre").first();
  await expect(state).toContainText('"isLoggedIn": true');
  const read = async () => JSON.parse((await state.textContent()) ?? "{}") as DebugRecord;

  const first = await read();
  expect(first.hasToken).toBe(true);
  expect(first.localStorage.authToken).toBe("Present");
  expect(JSON.parse(first.localStorage.authUserInfo)).toMatchObject({ email: user.email, membership: "MEMBER" });
  await expect.poll(async () => (await read()).localStorage.authExpiry).not.toBe(first.localStorage.authExpiry);

  // The page never shows any part of the token.
  const token = (await page.evaluate(() => localStorage.getItem("supabase_auth_token"))) ?? "";
  const text = (await page.locator("body").textContent()) ?? "";
  for (const part of token.split(".")) expect(text).not.toContain(part);

  await page.getByRole("button", { name: "Test AI Service" }).click();
  await expect(page.getByText("✅ AI Service test successful:")).toBeVisible();
  // The whole answer is shown as received: the service's streamed "0:" lines.
  await expect(page.locator("pre").nth(1)).toContainText('0:"');

  // A refused request shows its status and body; one that never gets an answer shows the error.
  const failures = [
    { answer: { status: 503, body: "busy" }, text: "❌ AI Service test failed (503):\nbusy" },
    { answer: null, text: "❌ AI Service test error: TypeError: Failed to fetch" },
  ];
  for (const { answer, text } of failures) {
    await page.unroute("**/api/chat");
    await page.route("**/api/chat", (route) => (answer ? route.fulfill(answer) : route.abort()));
    await page.getByRole("button", { name: "Test AI Service" }).click();
    await expect(page.locator("pre").nth(1)).toHaveText(text);
  }
});
