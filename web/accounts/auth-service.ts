// Thin wrapper over the hosted backend's authentication: result records and plain values, never throws.
import { isAuthRetryableFetchError, type Session, type Subscription, type User } from "@supabase/supabase-js";
import { backendSessionKey, getBackendClient, type BackendClient } from "./backend-client";
import { textEntries } from "../engine/stored/text-entries";

export interface AuthResult {
  success: boolean;
  user?: User;
  error?: string;
}

/** The backend's answer about the current user; `unreachable` when no answer came. */
export interface CurrentUserCheck {
  user: User | null;
  unreachable: boolean;
}

export interface AuthSubscription {
  subscription: Pick<Subscription, "unsubscribe">;
}

function errorText(error: unknown): string {
  return error instanceof Error ? error.message : "Unknown error occurred";
}

export class AuthService {
  /** `sessionKey`: the local-storage key under which the library keeps its session. */
  constructor(
    private readonly client: BackendClient,
    private readonly sessionKey: string,
  ) {}

  async signIn(email: string, password: string): Promise<AuthResult> {
    try {
      const { data, error } = await this.client.signInWithPassword({ email, password });
      if (error) return { success: false, error: error.message };
      return { success: true, user: data.user };
    } catch (error) {
      return { success: false, error: errorText(error) };
    }
  }

  async signOut(): Promise<AuthResult> {
    try {
      const { error } = await this.client.signOut();
      if (error) return { success: false, error: error.message };
      return { success: true };
    } catch (error) {
      return { success: false, error: errorText(error) };
    }
  }

  /**
   * Forgets the session on this page without the backend, for when it could not be told: once
   * the stored session is gone, the library's local sign-out has no token to send, so it only
   * drops what it keeps and announces the end of the session to every listener.
   */
  async forgetSession(): Promise<void> {
    try {
      textEntries.removeItem(this.sessionKey);
      const { error } = await this.client.signOut({ scope: "local" });
      if (error) console.error("Error forgetting the session:", error.message);
    } catch (error) {
      console.error("Error forgetting the session:", error);
    }
  }

  async getCurrentUser(): Promise<User | null> {
    return (await this.checkCurrentUser()).user;
  }

  /** As `getCurrentUser`, telling "nobody is signed in" from "the backend could not be reached". */
  async checkCurrentUser(): Promise<CurrentUserCheck> {
    try {
      const { data, error } = await this.client.getUser();
      if (error) return { user: null, unreachable: isAuthRetryableFetchError(error) };
      return { user: data.user, unreachable: false };
    } catch (error) {
      console.error("Error getting current user:", error);
      return { user: null, unreachable: false };
    }
  }

  getSession(): Promise<Session | null> {
    return this.sessionFrom(() => this.client.getSession(), "Error getting session:");
  }

  async getJWTToken(): Promise<string | null> {
    try {
      const session = await this.getSession();
      return session?.access_token ?? null;
    } catch (error) {
      console.error("Error getting JWT token:", error);
      return null;
    }
  }

  refreshSession(): Promise<Session | null> {
    return this.sessionFrom(() => this.client.refreshSession(), "Error refreshing session:");
  }

  // A library call's session, or null with the failure logged, whether it was answered or thrown.
  private async sessionFrom(
    call: () => Promise<{ data: { session: Session | null }; error: { message: string } | null }>,
    failure: string,
  ): Promise<Session | null> {
    try {
      const { data, error } = await call();
      if (error) {
        console.error(failure, error.message);
        return null;
      }
      return data.session;
    } catch (error) {
      console.error(failure, error);
      return null;
    }
  }

  onAuthStateChange(callback: (user: User | null) => void): AuthSubscription {
    try {
      const { data } = this.client.onAuthStateChange((_event, session) => callback(session?.user ?? null));
      return data;
    } catch (error) {
      console.error("Error subscribing to auth changes:", error);
      return { subscription: { unsubscribe: () => {} } };
    }
  }
}

// Created while this module loads, so the client exists before the first screen renders.
export const authService = new AuthService(getBackendClient(), backendSessionKey());
