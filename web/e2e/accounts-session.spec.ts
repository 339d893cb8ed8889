// A sign-in over time: signing out everywhere, and an access token that expires while signed in.
import { chatReady, lastBubble, send } from "./chat/chat-helpers";
import { expect, test } from "./fixtures";
import { createTestUser, signIn, signInFields } from "./helpers/sign-in";
import { localBackendEnv } from "./local-env.mjs";
import { E2E_BACKEND_URL } from "./ports";

test("signing out signs out every component and keeps the last e-mail for the next sign-in", async ({
  page,
  request,
}) => {
  const user = await createTestUser(request, { membership: "PRO" });
  await signIn(page, user);
  await page.goto("/");
  const account = page.getByRole("button", { name: "Account" });
  const sidebarControl = page.getByRole("button", { name: "Delete all history" });
  await expect(account).toBeVisible();
  await expect(sidebarControl).toBeVisible();

  await account.click();
  await page.getByRole("menuitem", { name: "Sign Out" }).click();

  await expect(page.getByRole("button", { name: "Sign In" }).first()).toBeVisible();
  await expect(account).toHaveCount(0);
  await expect(sidebarControl).toHaveCount(0);
  const stored = await page.evaluate(() => Object.keys(localStorage));
  expect(stored).not.toContain("supabase_auth_token");
  expect(stored).not.toContain("supabase_auth_token_expiry");
  expect(stored).not.toContain("auth_user_info");
  expect(stored).toContain("membershipInfo");
  expect(stored.filter((k) => k.startsWith("sb-"))).toEqual([]);

  // A fresh page load agrees: the debug page sees no token, the sign-in page offers the e-mail.
  await page.goto("/debug");
  await expect(page.getByRole("button", { name: "Login Required" })).toBeDisabled();
  await expect(page.locator("pre").first()).toContainText('"hasToken": false');
  await page.goto("/auth");
  await expect(page.getByLabel("Email", { exact: true })).toHaveValue(user.email);
});

test("a token that expires while signed in is refreshed and the next message still goes through", async ({
  page,
  request,
}) => {
  const user = await createTestUser(request, { tokenTtl: 5 });
  const bearers: string[] = [];
  let refreshes = 0;
  page.on("request", (r) => {
    if (r.url().endsWith("/api/chat") && r.method() === "POST") bearers.push(r.headers()["authorization"] ?? "");
    if (r.url().includes("grant_type=refresh_token")) refreshes++;
  });
  const unauthorized: string[] = [];
  page.on("response", (r) => {
    if (r.url().endsWith("/api/chat") && r.status() === 401) unauthorized.push(r.url());
  });

  await signIn(page, user);
  // No level and no username in the metadata: USER in both records, no username field.
  const stored = await page.evaluate(() =>
    ["membershipInfo", "auth_user_info"].map((key) => localStorage.getItem(key)),
  );
  const [info, userInfo] = stored.map((text) => JSON.parse(text ?? "null") as Record<string, string>);
  expect(Object.keys(info)).toEqual(["userId", "email", "membership"]);
  expect([info.membership, userInfo.membership]).toEqual(["USER", "USER"]);

  const input = page.locator("textarea").first();
  await input.fill("first question");
  await input.press("Enter");
  await expect(page.getByText("first question").last()).toBeVisible();
  await expect(page.getByText("local stand-in")).toHaveCount(1);

  // Let the first token run out, then ask again.
  const firstToken = bearers[0].replace(/^Bearer /, "");
  const { exp } = JSON.parse(Buffer.from(firstToken.split(".")[1], "base64url").toString()) as { exp: number };
  await expect.poll(() => Date.now() / 1000 > exp, { intervals: [250] }).toBe(true);
  await input.fill("second question");
  await input.press("Enter");
  await expect(page.getByText("local stand-in")).toHaveCount(2);

  expect(unauthorized).toEqual([]);
  expect(refreshes).toBeGreaterThan(0);
  const replyBearers = [...new Set(bearers)];
  expect(replyBearers.length).toBeGreaterThanOrEqual(2);
});

test("after sign-out the AI service refuses the token the page held", async ({ page, request }) => {
  const user = await createTestUser(request);
  await signIn(page, user);
  const token = await page.evaluate(() => localStorage.getItem("supabase_auth_token"));
  expect(token).toBeTruthy();
  const ask = () =>
    request.post(`${E2E_BACKEND_URL}/api/chat`, {
      headers: { Authorization: `Bearer ${token}` },
      data: { messages: [{ role: "user", content: "still there?" }] },
    });
  expect((await ask()).status()).toBe(200);

  await page.goto("/");
  await page.getByRole("button", { name: "Account" }).click();
  await page.getByRole("menuitem", { name: "Sign Out" }).click();
  await expect(page.getByRole("button", { name: "Sign In" }).first()).toBeVisible();
  expect((await ask()).status()).toBe(401);
});

test.describe("a sign-out the server does not hear", () => {
  for (const [label, fail] of [
    [
      "answers with an error",
      (route: import("@playwright/test").Route) =>
        route.fulfill({ status: 500, contentType: "application/json", body: '{"msg":"down"}' }),
    ],
    ["is out of reach", (route: import("@playwright/test").Route) => route.abort("connectionrefused")],
  ] as const) {
    test(`when the server ${label} still signs out here and says the server was not told`, async ({
      page,
      request,
    }) => {
      const user = await createTestUser(request);
      await signIn(page, user);
      await page.goto("/");
      await page.route("**/auth/v1/logout**", fail);
      await page.getByRole("button", { name: "Account" }).click();
      await page.getByRole("menuitem", { name: "Sign Out" }).click();

      await expect(page.getByRole("button", { name: "Sign In" }).first()).toBeVisible();
      await expect(page.getByRole("button", { name: "Account" })).toHaveCount(0);
      await expect(page.getByText("the server could not be told")).toBeVisible();
      const stored = await page.evaluate(() => Object.keys(localStorage));
      expect(
        stored.filter((k) => k.startsWith("sb-") || k.startsWith("supabase_auth_token") || k === "auth_user_info"),
      ).toEqual([]);
      // A fresh load agrees.
      await page.reload();
      await expect(page.getByRole("button", { name: "Sign In" }).first()).toBeVisible();
      await expect(page.getByRole("button", { name: "Account" })).toHaveCount(0);
    });
  }
});

test("a sign-in the backend has ended: the refused reply leads to signing in again, and chat works after", async ({
  page,
  request,
}) => {
  const user = await createTestUser(request);
  await signIn(page, user);
  await chatReady(page);
  // Ended behind the page's back (signed out on another device), so the page still believes in it.
  const token = await page.evaluate(() => localStorage.getItem("supabase_auth_token"));
  const ended = await request.post(`${E2E_BACKEND_URL}/auth/v1/logout?scope=global`, {
    headers: { apikey: localBackendEnv().BACKEND_ANON_KEY, Authorization: `Bearer ${token}` },
  });
  expect(ended.status()).toBe(204);

  await send(page, "still signed in?");
  await expect(lastBubble(page)).toContainText("AI Service error (401)");
  const signInLink = lastBubble(page).getByRole("link", { name: "Sign In" });
  await expect(signInLink).toBeInViewport();
  await expect(page.getByRole("button", { name: "Delete all history" })).toHaveCount(0);

  await signInLink.click();
  await page.waitForURL("**/auth");
  const { email, password, login } = signInFields(page);
  await expect(email).toHaveValue(user.email);
  await password.fill(user.password);
  await password.blur();
  await login.click();
  await page.waitForURL("**/chat");
  await send(page, "and now?");
  await expect(lastBubble(page)).toContainText("local stand-in");
});
