// Signing in from browser tests. `signIn` goes through the sign-in page like a user would;
// `createTestUser` adds a user that only this test knows (the backend runs with test hooks),
// so sign-outs and short-lived tokens in one test cannot disturb another.
import { randomUUID } from "node:crypto";
import type { APIRequestContext, Page } from "@playwright/test";
import { E2E_BACKEND_URL } from "../ports";

export interface Credentials {
  email: string;
  password: string;
}

// The seeded demo member of backend/data/users.json (the README gives the same pair).
export const DEMO_MEMBER: Credentials = { email: "demo@tallowmere.local", password: "tallowmere-demo" };

/** The sign-in page's fields and its button. */
export function signInFields(page: Page) {
  return {
    email: page.getByLabel("Email", { exact: true }),
    password: page.getByLabel("Password", { exact: true }),
    login: page.getByRole("button", { name: "Login" }),
  };
}

export async function signIn(page: Page, credentials: Credentials = DEMO_MEMBER): Promise<void> {
  await page.goto("/auth");
  const { email, password, login } = signInFields(page);
  await email.fill(credentials.email);
  await email.blur();
  await password.fill(credentials.password);
  await password.blur();
  await login.click();
  await page.waitForURL("**/chat");
  // The page moves on as soon as the session is announced; the member record follows shortly.
  await page.waitForFunction(() => localStorage.getItem("auth_user_info") !== null);
}

export interface TestUserOptions {
  membership?: string;
  username?: string;
  // Lifetime of this user's access tokens in seconds (default: the backend's 3600).
  tokenTtl?: number;
}

export async function createTestUser(request: APIRequestContext, options: TestUserOptions = {}): Promise<Credentials> {
  const credentials = { email: `user-${randomUUID().slice(0, 8)}@test.local`, password: "test-password" };
  const metadata: Record<string, string> = {};
  if (options.membership) metadata.membership = options.membership;
  if (options.username) metadata.username = options.username;
  const backend = process.env.E2E_BACKEND_URL_OVERRIDE || E2E_BACKEND_URL;
  const res = await request.post(`${backend}/__test/auth/users`, {
    data: { ...credentials, user_metadata: metadata, token_ttl: options.tokenTtl },
  });
  if (!res.ok()) throw new Error(`could not create a test user: ${res.status()} ${await res.text()}`);
  return credentials;
}
