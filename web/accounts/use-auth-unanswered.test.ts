// The first sign-in check when the backend does not answer: bounded, then the stored sign-in, then
// checked again in the background until the backend answers.
import type { User } from "@supabase/supabase-js";
import { act, cleanup, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { CurrentUserCheck } from "./auth-service";

const backend = vi.hoisted(() => ({
  checks: [] as Array<(answer: CurrentUserCheck) => void>,
  listener: null as ((user: User | null) => void) | null,
  cached: true,
}));

vi.mock("./auth-service", () => ({
  authService: {
    checkCurrentUser: () => new Promise<CurrentUserCheck>((resolve) => backend.checks.push(resolve)),
    onAuthStateChange: (callback: (user: User | null) => void) => {
      backend.listener = callback;
      return { subscription: { unsubscribe: () => (backend.listener = null) } };
    },
  },
}));
vi.mock("./token-cache", () => ({ hasCachedSignIn: () => backend.cached, isTokenValid: async () => false }));

const { FIRST_CHECK_LIMIT_MS, useAuth } = await import("./use-auth");
const { Membership, saveMembershipInfo } = await import("./membership");

const member = { id: "u1", email: "member@test.local", user_metadata: { membership: "PRO" } } as unknown as User;
const advance = (ms: number) => act(() => vi.advanceTimersByTimeAsync(ms));
const answer = (check: CurrentUserCheck) => act(async () => backend.checks.at(-1)?.(check));

beforeEach(() => {
  vi.useFakeTimers();
  vi.spyOn(console, "log").mockImplementation(() => {});
  backend.checks = [];
  backend.cached = true;
  saveMembershipInfo({ userId: "u1", email: "member@test.local", membership: Membership.PRO });
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
  localStorage.clear();
});

describe("a first sign-in check the backend does not answer", () => {
  it("gives way to the stored sign-in after the limit, and takes the backend's answer when it comes", async () => {
    const { result } = renderHook(() => useAuth());
    await advance(FIRST_CHECK_LIMIT_MS - 100);
    expect(result.current.isLoading).toBe(true);
    await advance(100);
    expect(result.current).toEqual({
      isLoggedIn: true,
      userEmail: "member@test.local",
      membership: "PRO",
      isLoading: false,
    });

    // Answered at last: nobody is signed in there.
    await answer({ user: null, unreachable: false });
    expect(result.current).toMatchObject({ isLoggedIn: false, isLoading: false });
  });

  it("with nothing stored that can carry a sign-in, settles signed out", async () => {
    backend.cached = false;
    const { result } = renderHook(() => useAuth());
    await advance(FIRST_CHECK_LIMIT_MS);
    expect(result.current).toMatchObject({ isLoggedIn: false, isLoading: false, userEmail: "member@test.local" });
  });

  it("that fails to reach the backend goes on with the stored sign-in at once and asks again, later and later", async () => {
    const { result } = renderHook(() => useAuth());
    await answer({ user: null, unreachable: true });
    expect(result.current).toMatchObject({ isLoggedIn: true, isLoading: false });
    expect(backend.checks).toHaveLength(1);
    await advance(5000);
    expect(backend.checks).toHaveLength(2);
    await answer({ user: null, unreachable: true });
    await advance(9000);
    expect(backend.checks).toHaveLength(2);
    await advance(1000);
    expect(backend.checks).toHaveLength(3);
    await answer({ user: member, unreachable: false });
    expect(result.current).toEqual({
      isLoggedIn: true,
      userEmail: "member@test.local",
      membership: "PRO",
      isLoading: false,
    });
    await advance(120_000);
    expect(backend.checks).toHaveLength(3);
  });

  it("yields to a sign-in event that came first, and stops asking once unmounted", async () => {
    const { result, unmount } = renderHook(() => useAuth());
    await act(async () => backend.listener?.(null));
    expect(result.current).toMatchObject({ isLoggedIn: false, isLoading: false, userEmail: null });
    await advance(FIRST_CHECK_LIMIT_MS);
    expect(result.current).toMatchObject({ isLoggedIn: false, userEmail: null });

    await answer({ user: null, unreachable: true });
    unmount();
    await advance(120_000);
    expect(backend.checks).toHaveLength(1);
  });
});
