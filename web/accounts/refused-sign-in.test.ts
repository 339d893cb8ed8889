// A token the AI service refused, against the real local backend (started by the test set-up):
// the page's sign-in ends only when the backend no longer knows it.
import { createHmac } from "node:crypto";
import { afterEach, describe, expect, it, vi } from "vitest";

const backendUrl = process.env.TALLOWMERE_BACKEND_URL ?? "";
const secret = process.env.TALLOWMERE_BACKEND_JWT_SECRET ?? "";
function mint(payload: object): string {
  const part = (v: object) => Buffer.from(JSON.stringify(v)).toString("base64url");
  const unsigned = `${part({ alg: "HS256", typ: "JWT" })}.${part(payload)}`;
  return `${unsigned}.${createHmac("sha256", secret).update(unsigned).digest("base64url")}`;
}
const anonKey = mint({ iss: "tallowmere-local", role: "anon" });
vi.stubEnv("VITE_SUPABASE_URL", backendUrl);
vi.stubEnv("VITE_SUPABASE_ANON_KEY", anonKey);

const { authService } = await import("./auth-service");
const { hasStoredBackendSession } = await import("./backend-client");
const cache = await import("./token-cache");
const { Membership, saveMembershipInfo, MEMBERSHIP_INFO_KEY } = await import("./membership");
const { endRefusedSignIn } = await import("./refused-sign-in");

async function signedIn() {
  const email = `refused-${Math.random().toString(36).slice(2, 10)}@test.local`;
  const added = await fetch(`${backendUrl}/__test/auth/users`, {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify({ email, password: "test-password" }),
  });
  expect(added.status).toBe(201);
  const result = await authService.signIn(email, "test-password");
  expect(result.success).toBe(true);
  saveMembershipInfo({ userId: result.user!.id, email, membership: Membership.USER });
  await cache.storeAuthToken(result.user!.id, email, Membership.USER);
  return (await authService.getSession())!.access_token;
}

// Ends the session on the backend behind the page's back, as a sign-out elsewhere or a lost session would.
async function endOnBackend(token: string) {
  const res = await fetch(`${backendUrl}/auth/v1/logout?scope=global`, {
    method: "POST",
    headers: { apikey: anonKey, Authorization: `Bearer ${token}` },
  });
  expect(res.status).toBe(204);
}

const cacheKeys = () =>
  [cache.TOKEN_KEY, cache.TOKEN_EXPIRY_KEY, cache.USER_INFO_KEY].filter((k) => localStorage.getItem(k) !== null);

afterEach(async () => {
  vi.restoreAllMocks();
  await authService.forgetSession();
  localStorage.clear();
});

describe("a token the AI service refused", () => {
  it("of a session the backend ended signs the page out, announced to every listener, and keeps the e-mail", async () => {
    const token = await signedIn();
    const events: Array<string | null> = [];
    const { subscription } = authService.onAuthStateChange((user) => events.push(user?.email ?? null));
    await endOnBackend(token);

    expect(await endRefusedSignIn(token)).toBe(true);
    subscription.unsubscribe();
    expect(hasStoredBackendSession()).toBe(false);
    expect(cacheKeys()).toEqual([]);
    expect(events.at(-1)).toBeNull();
    expect(localStorage.getItem(MEMBERSHIP_INFO_KEY)).not.toBeNull();
  });

  it("held only by the token cache ends that sign-in too", async () => {
    const token = await signedIn();
    await endOnBackend(token);
    localStorage.removeItem(Object.keys(localStorage).find((k) => k.startsWith("sb-"))!);
    expect(cache.hasStoredSignIn()).toBe(true);

    expect(await endRefusedSignIn(token)).toBe(true);
    expect(cacheKeys()).toEqual([]);
  });

  it("of a session the backend still knows is renewed, and the page stays signed in", async () => {
    const token = await signedIn();
    const refreshToken = (await authService.getSession())?.refresh_token;
    expect(await endRefusedSignIn(token)).toBe(false);
    const renewed = await authService.getSession();
    expect(renewed?.refresh_token).not.toBe(refreshToken);
    expect(localStorage.getItem(cache.TOKEN_KEY)).toBe(renewed?.access_token);
    expect(cacheKeys()).toHaveLength(3);
  });

  it("when the refresh cannot reach the backend, ends nothing", async () => {
    const token = await signedIn();
    await endOnBackend(token);
    vi.spyOn(console, "error").mockImplementation(() => {});
    vi.spyOn(globalThis, "fetch").mockRejectedValue(new TypeError("Failed to fetch"));
    // The library tries a refresh again and again for half a minute, on timers.
    vi.useFakeTimers({ toFake: ["setTimeout"] });
    const ending = endRefusedSignIn(token);
    let settled = false;
    void ending.finally(() => (settled = true));
    while (!settled) await vi.advanceTimersByTimeAsync(1000);
    vi.useRealTimers();

    expect(await ending).toBe(false);
    expect(hasStoredBackendSession()).toBe(true);
    expect(localStorage.getItem(cache.TOKEN_KEY)).toBe(token);
  });

  it("that is not the page's sign-in (a stored API key) ends nothing", async () => {
    const token = await signedIn();
    expect(await endRefusedSignIn("an-api-key")).toBe(false);
    expect((await authService.getSession())?.access_token).toBe(token);
    expect(cacheKeys()).toHaveLength(3);
  });
});
