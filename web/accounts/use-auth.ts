// Whether the user is signed in, as seen by the calling component: its own state, its own
// subscription to the backend library's events and its own first check.
import type { User } from "@supabase/supabase-js";
import { useEffect, useState } from "react";
import { authService } from "./auth-service";
import { getMembershipLevel, loadMembershipInfo, type Membership } from "./membership";
import { isTokenValid } from "./token-cache";

export interface AuthState {
  isLoggedIn: boolean;
  userEmail: string | null;
  membership: Membership | null;
  isLoading: boolean;
}

const initialState: AuthState = { isLoggedIn: false, userEmail: null, membership: null, isLoading: true };
const signedOut: AuthState = { isLoggedIn: false, userEmail: null, membership: null, isLoading: false };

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

    const firstCheck = async () => {
      try {
        const user = await authService.getCurrentUser();
        if (user) {
          apply(user);
          return;
        }
        const hasToken = await isTokenValid();
        const info = loadMembershipInfo();
        const isLoggedIn = hasToken && info !== null;
        console.log("🔄 Initial auth check completed", { hasToken, hasMembership: info !== null, isLoggedIn });
        if (!mounted) return;
        setState({
          isLoggedIn,
          userEmail: info?.email ?? null,
          membership: info?.membership ?? null,
          isLoading: false,
        });
      } catch (error) {
        console.error("Error checking initial auth status:", error);
        if (mounted) setState(signedOut);
      }
    };
    void firstCheck();

    return () => {
      mounted = false;
      subscription.unsubscribe();
    };
  }, []);

  return state;
}
