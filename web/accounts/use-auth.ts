// Whether the user is signed in, as seen by the calling component: its own state, its own
// subscription to the backend library's events and its own first check.
//
// The first check waits for the backend a few seconds at most: a backend that does not answer
// would otherwise hold every page on its loading state. After that the page goes on with what is
// stored (a cached token or the library's session, with the member's record), and the check goes
// on in the background, again and again while the backend cannot be reached, until it answers.
import type { User } from "@supabase/supabase-js";
import { useEffect, useState } from "react";
import { authService } from "./auth-service";
import { getMembershipLevel, loadMembershipInfo, type Membership } from "./membership";
import { hasCachedSignIn, isTokenValid } from "./token-cache";

export const FIRST_CHECK_LIMIT_MS = 3000;
const RETRY_FIRST_MS = 5000;
const RETRY_MOST_MS = 60_000;

export interface AuthState {
  isLoggedIn: boolean;
  userEmail: string | null;
  membership: Membership | null;
  isLoading: boolean;
}

const initialState: AuthState = { isLoggedIn: false, userEmail: null, membership: null, isLoading: true };
const signedOut: AuthState = { isLoggedIn: false, userEmail: null, membership: null, isLoading: false };

// The sign-in as stored, when the backend cannot say.
function storedState(): AuthState {
  const info = loadMembershipInfo();
  return {
    isLoggedIn: hasCachedSignIn() && info !== null,
    userEmail: info?.email ?? null,
    membership: info?.membership ?? null,
    isLoading: false,
  };
}

const UNREACHABLE = "unreachable";

// The first check's answer, or UNREACHABLE when the backend gave none.
async function checkSignIn(): Promise<{ user: User } | AuthState | typeof UNREACHABLE> {
  const { user, unreachable } = await authService.checkCurrentUser();
  if (user) return { user };
  if (unreachable) return UNREACHABLE;
  const hasToken = await isTokenValid();
  const info = loadMembershipInfo();
  const isLoggedIn = hasToken && info !== null;
  console.log("🔄 Initial auth check completed", { hasToken, hasMembership: info !== null, isLoggedIn });
  return { isLoggedIn, userEmail: info?.email ?? null, membership: info?.membership ?? null, isLoading: false };
}

function stateForUser(user: User | null): AuthState {
  if (!user) {
    console.log("🔄 Auth state updated: user logged out");
    return signedOut;
  }
  const membership = getMembershipLevel(user);
  const userEmail = user.email ?? null;
  console.log("🔄 Auth state updated: user logged in", { email: userEmail, membership });
  return { isLoggedIn: true, userEmail, membership, isLoading: false };
}

export function useAuth(): AuthState {
  const [state, setState] = useState<AuthState>(initialState);

  useEffect(() => {
    let mounted = true;
    const apply = (user: User | null) => {
      if (!mounted) return;
      try {
        setState(stateForUser(user));
      } catch (error) {
        console.error("Error updating auth state:", error);
        setState(signedOut);
      }
    };

    const { subscription } = authService.onAuthStateChange((user) => {
      console.log("📡 Auth state change received:", user ? "User logged in" : "User logged out");
      apply(user);
    });

    let retry: ReturnType<typeof setTimeout> | undefined;
    let settledOnStored = false;
    const settleOnStored = () => {
      if (!mounted || settledOnStored) return;
      settledOnStored = true;
      const stored = storedState();
      console.log("🔄 Sign-in check unanswered; going on with the stored sign-in", { isLoggedIn: stored.isLoggedIn });
      // An event that arrived meanwhile knows better than the store.
      setState((current) => (current.isLoading ? stored : current));
    };

    const check = async (waitMs: number): Promise<void> => {
      try {
        const answer = await checkSignIn();
        if (!mounted) return;
        if (answer === UNREACHABLE) {
          settleOnStored();
          retry = setTimeout(() => void check(Math.min(waitMs * 2, RETRY_MOST_MS)), waitMs);
          return;
        }
        if ("user" in answer) apply(answer.user);
        else setState(answer);
      } catch (error) {
        console.error("Error checking initial auth status:", error);
        if (mounted) setState(signedOut);
      }
    };

    const limit = setTimeout(settleOnStored, FIRST_CHECK_LIMIT_MS);
    void check(RETRY_FIRST_MS).finally(() => clearTimeout(limit));

    return () => {
      mounted = false;
      clearTimeout(limit);
      clearTimeout(retry);
      subscription.unsubscribe();
    };
  }, []);

  return state;
}
