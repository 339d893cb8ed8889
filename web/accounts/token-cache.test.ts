// The token cache and the sign-in hook against the real local backend (started by the test set-up).
import { createHmac } from "node:crypto";
import { act, cleanup, renderHook, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";

const backendUrl = process.env.TALLOWMERE_BACKEND_URL ?? "";

// The test backend runs with a fresh secret; an anonymous key is any "anon" token signed with it.
const secret = process.env.TALLOWMERE_BACKEND_JWT_SECRET ?? "";
function mint(payload: object, key = secret): string {
  const part = (v: object) => Buffer.from(JSON.stringify(v)).toString("base64url");
  const unsigned = `${part({ alg: "HS256", typ: "JWT" })}.${part(payload)}`;
  return `${unsigned}.${createHmac("sha256", key).update(unsigned).digest("base64url")}`;
}
const anonKey = mint({ iss: "tallowmere-local", role: "anon" });
vi.stubEnv("VITE_SUPABASE_URL", backendUrl);
vi.stubEnv("VITE_SUPABASE_ANON_KEY", anonKey);

const { authService } = await import("./auth-service");
const cache = await import("./token-cache");
const { useAuth } = await import("./use-auth");
const { MEMBERSHIP_INFO_KEY, saveMembershipInfo } = await import("./membership");
const { signOutOfPage } = await import("./sign-out");

const { TOKEN_KEY, TOKEN_EXPIRY_KEY, USER_INFO_KEY } = cache;
const nowSeconds = () => Math.floor(Date.now() / 1000);

async function newUser(metadata: Record<string, unknown> = {}, tokenTtl?: number) {
  const email = `cache-${Math.random().toString(36).slice(2, 10)}@test.local`;
  const password = "test-password";
  const res = await fetch(`${backendUrl}/__test/auth/users`, {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify({ email, password, user_metadata: metadata, token_ttl: tokenTtl }),
  });
  expect(res.status).toBe(201);
  return { email, password };
}

async function signedIn(metadata?: Record<string, unknown>, tokenTtl?: number) {
  const creds = await newUser(metadata, tokenTtl);
  const result = await authService.signIn(creds.email, creds.password);
  expect(result.success).toBe(true);
  return { ...creds, user: result.user! };
}

function seedCache(token: string | null, expiry: string | null) {
  if (token !== null) localStorage.setItem(TOKEN_KEY, token);
  if (expiry !== null) localStorage.setItem(TOKEN_EXPIRY_KEY, expiry);
}

afterEach(async () => {
  // Unmount first: a sign-out event reaching a mounted hook would schedule work past the file's end.
  cleanup();
  await authService.signOut();
});

describe("sign-in through the auth service", () => {
  it("answers a wrong password with the backend's message and keeps nothing", async () => {
    const { email } = await newUser();
    const result = await authService.signIn(email, "not-the-password");
    expect(result).toEqual({ success: false, error: "Invalid login credentials" });
    expect(await authService.getSession()).toBeNull();
    expect(await cache.getCurrentToken()).toBeNull();
  });

  it("returns the user on success and the library's token through getCurrentToken", async () => {
    const { user, email } = await signedIn({ membership: "PRO" });
    expect(user.email).toBe(email);
    const session = await authService.getSession();
    const token = await cache.getCurrentToken();
    expect(token).toBe(session?.access_token);
    expect(localStorage.getItem(TOKEN_KEY)).toBe(token);
    expect(localStorage.getItem(TOKEN_EXPIRY_KEY)).toBe(String(session?.expires_at));
    expect(Number(localStorage.getItem(TOKEN_EXPIRY_KEY))).toBeGreaterThan(nowSeconds() + 3000);
  });

  it("signs out so that the old refresh token is refused", async () => {
    await signedIn();
    const refreshToken = (await authService.getSession())!.refresh_token;
    expect((await authService.signOut()).success).toBe(true);
    expect(await authService.getCurrentUser()).toBeNull();
    const res = await fetch(`${backendUrl}/auth/v1/token?grant_type=refresh_token`, {
      method: "POST",
      headers: { apikey: anonKey, "Content-Type": "application/json" },
      body: JSON.stringify({ refresh_token: refreshToken }),
    });
    expect(res.status).toBe(400);
    const { message } = (await res.json()) as { message: string };
    expect(message).toBe("Invalid Refresh Token: Session Expired (Revoked)");
  });
});

describe("the backend's refresh tokens", () => {
  const refresh = (token: string, key = anonKey) =>
    fetch(`${backendUrl}/auth/v1/token?grant_type=refresh_token`, {
      method: "POST",
      headers: { apikey: key, "Content-Type": "application/json" },
      body: JSON.stringify({ refresh_token: token }),
    });
  const refreshToken = async (res: Response) => ((await res.json()) as { refresh_token: string }).refresh_token;

  it("rotate, forgive the token just replaced, and end the session when an older one comes back", async () => {
    const login = await newUser();
    const res = await fetch(`${backendUrl}/auth/v1/token?grant_type=password`, {
      method: "POST",
      headers: { apikey: anonKey, "Content-Type": "application/json" },
      body: JSON.stringify(login),
    });
    const t1 = await refreshToken(res);
    const t2 = await refreshToken(await refresh(t1));
    expect(t2).not.toBe(t1);
    // A page that reloaded mid-refresh presents t1 again and gets t2, not a third token.
    expect(await refreshToken(await refresh(t1))).toBe(t2);
    const t3 = await refreshToken(await refresh(t2));
    const reused = await refresh(t1);
    expect(reused.status).toBe(400);
    expect(await reused.json()).toEqual({
      code: "refresh_token_already_used",
      message: "Invalid Refresh Token: Already Used",
    });
    // The reuse ended the session: its newest token is refused as well.
    expect((await refresh(t3)).status).toBe(400);
  });

  it.each([
    ["no key", undefined, "No API key found in request"],
    ["a made-up key", "not-a-key", "Invalid API key"],
    ["a key signed with another secret", mint({ role: "anon" }, "other-secret"), "Invalid API key"],
  ])("refuse calls with %s", async (_label, key, message) => {
    const res = await fetch(`${backendUrl}/auth/v1/token?grant_type=password`, {
      method: "POST",
      headers: { "Content-Type": "application/json", ...(key ? { apikey: key } : {}) },
      body: JSON.stringify({ email: "demo@tallowmere.local", password: "whatever" }),
    });
    expect(res.status).toBe(401);
    expect(((await res.json()) as { message: string }).message).toBe(message);
  });
});

describe("the backend's current-user call", () => {
  const getUser = (bearer: string | null) =>
    fetch(`${backendUrl}/auth/v1/user`, {
      headers: { apikey: anonKey, ...(bearer ? { Authorization: `Bearer ${bearer}` } : {}) },
    });

  it("answers a live access token with its user", async () => {
    const { user } = await signedIn();
    const res = await getUser((await authService.getSession())!.access_token);
    expect(res.status).toBe(200);
    expect(((await res.json()) as { id: string }).id).toBe(user.id);
  });

  // Claims of a well-formed access token; each case spoils one thing about it.
  const claims = (session_id: string, exp: number) => ({
    iss: "tallowmere-local",
    sub: "some-user",
    aud: "authenticated",
    role: "authenticated",
    session_id,
    exp,
  });
  it.each([
    ["no token", async () => null],
    [
      "an expired token",
      async () => {
        await signedIn();
        const live = (await authService.getSession())!.access_token;
        const payload = JSON.parse(Buffer.from(live.split(".")[1], "base64url").toString()) as object;
        return mint({ ...payload, exp: nowSeconds() - 1 });
      },
    ],
    ["the anonymous key", async () => anonKey],
    ["a token signed with another secret", async () => mint(claims("s", nowSeconds() + 600), "other-secret")],
    [
      "a token of a session that was signed out",
      async () => {
        await signedIn();
        const token = (await authService.getSession())!.access_token;
        await authService.signOut();
        return token;
      },
    ],
  ])("refuses %s", async (_label, bearer) => {
    const res = await getUser(await bearer());
    expect(res.status).toBe(403);
  });
});

describe("whether a sign-in is stored", () => {
  it.each([
    ["nothing", {}, false],
    ["only the member record", { membershipInfo: '{"userId":"u","email":"a@b.c","membership":"MEMBER"}' }, false],
    ["a cached token", { supabase_auth_token: "cached-token" }, true],
    ["the library's session", { "sb-127-auth-token": '{"access_token":"t"}' }, true],
  ])("with %s: %s", (_label, stored: Record<string, string>, expected) => {
    for (const [key, value] of Object.entries(stored)) localStorage.setItem(key, value);
    expect(cache.hasStoredSignIn()).toBe(expected);
  });

  it("is true once a sign-in went through and false after the sign-out", async () => {
    await signedIn();
    expect(cache.hasStoredSignIn()).toBe(true);
    await authService.signOut();
    await cache.clearAuthToken();
    expect(cache.hasStoredSignIn()).toBe(false);
  });
});

describe("cached token without a library session", () => {
  it.each([
    ["a second left", true, 1],
    ["its expiry this very second", false, 0],
    ["its expiry a second ago", false, -1],
  ])("a token with %s is usable: %s", async (_label, usable, offset) => {
    const now = nowSeconds();
    vi.spyOn(Date, "now").mockReturnValue(now * 1000);
    seedCache("cached-token", String(now + offset));
    expect(await cache.getStoredToken()).toBe(usable ? "cached-token" : null);
  });

  it.each([
    ["a token without expiry", "cached-token", null],
    ["an expiry without token", null, String(nowSeconds() - 10)],
    ["an empty token", "", String(nowSeconds() + 100)],
  ])("%s yields null without a refresh", async (_label, token, expiry) => {
    const refresh = vi.spyOn(authService, "refreshSession");
    seedCache(token, expiry);
    expect(await cache.getCurrentToken()).toBeNull();
    expect(refresh).not.toHaveBeenCalled();
  });

  it.each([
    ["words", "soon"],
    ["a number with a tail", "99999999999x"],
    ["a fraction", "1.5e12"],
  ])("an expiry of %s counts as passed: one refresh, and the token is not offered", async (_label, expiry) => {
    const refresh = vi.spyOn(authService, "refreshSession");
    seedCache("cached-token", expiry);
    expect(await cache.getStoredToken()).toBeNull();
    expect(refresh).toHaveBeenCalledTimes(1);
  });

  it("a failed refresh removes token and expiry but keeps the user records", async () => {
    seedCache("stale-token", String(nowSeconds() - 5));
    localStorage.setItem(USER_INFO_KEY, '{"userId":"u1","email":"a@b.c","membership":"MEMBER"}');
    saveMembershipInfo({ userId: "u1", email: "a@b.c", membership: "MEMBER" });
    const refresh = vi.spyOn(authService, "refreshSession");
    expect(await cache.getCurrentToken()).toBeNull();
    expect(refresh).toHaveBeenCalledTimes(1);
    expect(localStorage.getItem(TOKEN_KEY)).toBeNull();
    expect(localStorage.getItem(TOKEN_EXPIRY_KEY)).toBeNull();
    expect(localStorage.getItem(USER_INFO_KEY)).not.toBeNull();
    expect(localStorage.getItem(MEMBERSHIP_INFO_KEY)).not.toBeNull();
  });

  it("refreshes at most once per lookup, even when the refresh leaves it expired", async () => {
    const past = nowSeconds() - 60;
    seedCache("stale-token", String(past));
    const refresh = vi
      .spyOn(authService, "refreshSession")
      .mockResolvedValue({ access_token: "still-stale", expires_at: past } as never);
    expect(await cache.getStoredToken()).toBeNull();
    expect(refresh).toHaveBeenCalledTimes(1);
    // The refreshed token was written all the same; the next lookup tries once more.
    expect(localStorage.getItem(TOKEN_KEY)).toBe("still-stale");
    await cache.getStoredToken();
    expect(refresh).toHaveBeenCalledTimes(2);
  });

  it("a refresh without expiry keeps the old expiry", async () => {
    const future = nowSeconds() - 1;
    seedCache("stale-token", String(future));
    vi.spyOn(authService, "refreshSession").mockResolvedValue({ access_token: "fresh" } as never);
    await cache.refreshStoredToken();
    expect(localStorage.getItem(TOKEN_KEY)).toBe("fresh");
    expect(localStorage.getItem(TOKEN_EXPIRY_KEY)).toBe(String(future));
  });
});

describe("cached token with a library session", () => {
  it("an expired cache entry is refreshed by the backend once and replaced", async () => {
    await signedIn();
    const before = (await authService.getSession())!;
    seedCache(before.access_token, String(nowSeconds() - 1));
    const refresh = vi.spyOn(authService, "refreshSession");
    const token = await cache.getStoredToken();
    expect(refresh).toHaveBeenCalledTimes(1);
    expect(token).toBeTruthy();
    expect(Number(localStorage.getItem(TOKEN_EXPIRY_KEY))).toBeGreaterThan(nowSeconds());
    expect((await authService.getSession())?.refresh_token).not.toBe(before.refresh_token);
  });

  it("a short-lived token is renewed by the library and the cache follows", async () => {
    // Shorter than the library's renewal margin, so every lookup renews it; long enough that
    // the renewed token is still valid when checked on a slow machine.
    await signedIn({}, 30);
    const first = await cache.getCurrentToken();
    const firstExpiry = Number(localStorage.getItem(TOKEN_EXPIRY_KEY));
    // Tokens carry their issue second: wait for the next one so a renewal is a new token.
    const issued = nowSeconds();
    await vi.waitFor(() => expect(nowSeconds()).toBeGreaterThan(issued));
    const second = await cache.getCurrentToken();
    expect(second).toBeTruthy();
    expect(second).not.toBe(first);
    // The cache holds the library's current session (read without renewing it once more).
    const libraryKey = Object.keys(localStorage).find((k) => k.startsWith("sb-") && k.endsWith("-auth-token"))!;
    const library = JSON.parse(localStorage.getItem(libraryKey)!) as { access_token: string; expires_at: number };
    expect(localStorage.getItem(TOKEN_KEY)).toBe(library.access_token);
    expect(localStorage.getItem(TOKEN_EXPIRY_KEY)).toBe(String(library.expires_at));
    expect(library.expires_at).toBeGreaterThan(firstExpiry);
    expect(library.expires_at).toBeGreaterThan(nowSeconds());
  });

  it("stores token and expiry of the same session when the library renews in between", async () => {
    const sessions = [
      { access_token: "older", expires_at: nowSeconds() + 60 },
      { access_token: "newer", expires_at: nowSeconds() + 3600 },
    ];
    let call = 0;
    vi.spyOn(authService, "getSession").mockImplementation(async () => sessions[Math.min(call++, 1)] as never);
    await cache.cacheSessionToken();
    expect(localStorage.getItem(TOKEN_KEY)).toBe("older");
    expect(localStorage.getItem(TOKEN_EXPIRY_KEY)).toBe(String(sessions[0].expires_at));
  });

  it("isTokenValid fills the cache when the backend knows the user", async () => {
    expect(await cache.isTokenValid()).toBe(false);
    await signedIn();
    localStorage.removeItem(TOKEN_KEY);
    localStorage.removeItem(TOKEN_EXPIRY_KEY);
    expect(await cache.isTokenValid()).toBe(true);
    expect(localStorage.getItem(TOKEN_KEY)).toBe((await authService.getSession())?.access_token);
  });

  it("storeAuthToken writes the user record; clearAuthToken removes exactly the three cache keys", async () => {
    const { user } = await signedIn();
    saveMembershipInfo({ userId: user.id, email: user.email!, membership: "USER" });
    await cache.storeAuthToken(user.id, user.email!, "USER");
    expect(JSON.parse(localStorage.getItem(USER_INFO_KEY)!)).toEqual({
      userId: user.id,
      email: user.email,
      membership: "USER",
    });
    const others = Object.keys(localStorage).filter((k) => ![TOKEN_KEY, TOKEN_EXPIRY_KEY, USER_INFO_KEY].includes(k));
    await cache.clearAuthToken();
    expect(Object.keys(localStorage).sort()).toEqual(others.sort());
    expect(others).toContain(MEMBERSHIP_INFO_KEY);
  });
});

describe("useAuth", () => {
  it("settles on signed out with nothing stored", async () => {
    const { result } = renderHook(() => useAuth());
    expect(result.current.isLoading).toBe(true);
    await waitFor(() => expect(result.current.isLoading).toBe(false));
    expect(result.current).toEqual({ isLoggedIn: false, userEmail: null, membership: null, isLoading: false });
  });

  it("reports a stored member as not signed in while no token is usable", async () => {
    const seen: boolean[] = [];
    // The library's first event resets the fields, so look at what the first check wrote.
    saveMembershipInfo({ userId: "u1", email: "old@test.local", membership: "PRO" });
    const { result } = renderHook(() => {
      const state = useAuth();
      seen.push(state.isLoggedIn);
      return state;
    });
    await waitFor(() => expect(result.current.isLoading).toBe(false));
    await waitFor(() => expect(result.current.userEmail).toBe("old@test.local"));
    expect(result.current.membership).toBe("PRO");
    expect(seen).not.toContain(true);
  });

  it("counts a cache-only sign-in with a stored member as signed in", async () => {
    seedCache("cached-token", String(nowSeconds() + 600));
    saveMembershipInfo({ userId: "u1", email: "cached@test.local", membership: "MEMBER" });
    const { result } = renderHook(() => useAuth());
    await waitFor(() => expect(result.current.isLoggedIn).toBe(true));
    expect(result.current.userEmail).toBe("cached@test.local");
  });

  it("follows sign-in and sign-out in every component that uses it", async () => {
    const creds = await newUser({ membership: "MEMBER" });
    const a = renderHook(() => useAuth());
    const b = renderHook(() => useAuth());
    await waitFor(() => expect(a.result.current.isLoading).toBe(false));
    await act(async () => {
      await authService.signIn(creds.email, creds.password);
    });
    for (const h of [a, b]) {
      await waitFor(() => expect(h.result.current.isLoggedIn).toBe(true));
      expect(h.result.current).toMatchObject({ userEmail: creds.email, membership: "MEMBER" });
    }
    await act(async () => {
      await authService.signOut();
    });
    for (const h of [a, b]) await waitFor(() => expect(h.result.current.isLoggedIn).toBe(false));
  });
});

describe("signing out of the page", () => {
  const realFetch = globalThis.fetch;
  // How the backend meets the sign-out request; everything else reaches it as usual.
  it.each<[string, (() => Promise<Response>) | null, boolean]>([
    ["told", null, true],
    [
      "answering with an error",
      async () => new Response('{"msg":"down"}', { status: 500, headers: { "Content-Type": "application/json" } }),
      false,
    ],
    ["out of reach", () => Promise.reject(new TypeError("Failed to fetch")), false],
  ])(
    "with the backend %s forgets the session here in every component and says whether it was told",
    async (_label, logout, told) => {
      const { user } = await signedIn({ membership: "MEMBER" });
      saveMembershipInfo({ userId: user.id, email: user.email!, membership: "MEMBER" });
      await cache.storeAuthToken(user.id, user.email!, "MEMBER");
      const hooks = [renderHook(() => useAuth()), renderHook(() => useAuth())];
      for (const h of hooks) await waitFor(() => expect(h.result.current.isLoggedIn).toBe(true));
      if (logout) {
        vi.spyOn(globalThis, "fetch").mockImplementation((input, init) =>
          String(input instanceof Request ? input.url : input).includes("/logout") ? logout() : realFetch(input, init),
        );
      }

      const result = await act(() => signOutOfPage());
      expect(result.success).toBe(told);
      for (const h of hooks) await waitFor(() => expect(h.result.current.isLoggedIn).toBe(false));
      expect(await authService.getSession()).toBeNull();
      expect(await cache.getCurrentToken()).toBeNull();
      const left = Object.keys(localStorage);
      expect(
        left.filter((k) => k.startsWith("sb-") || [TOKEN_KEY, TOKEN_EXPIRY_KEY, USER_INFO_KEY].includes(k)),
      ).toEqual([]);
      expect(left).toContain(MEMBERSHIP_INFO_KEY);
      // A fresh check, as a reload makes, agrees.
      const fresh = renderHook(() => useAuth());
      await waitFor(() => expect(fresh.result.current.isLoading).toBe(false));
      expect(fresh.result.current.isLoggedIn).toBe(false);
    },
  );
});
