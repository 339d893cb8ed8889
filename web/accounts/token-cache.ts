// Local-storage copy of the signed-in user's access token, for the AI chat service's requests.
// It follows the backend library's session while there is one, and alone carries a sign-in
// until its expiry, when one refresh is tried.
import { authService } from "./auth-service";
import { hasStoredBackendSession } from "./backend-client";
import type { Membership } from "./membership";
import { textEntries } from "../engine/stored/text-entries";

export const TOKEN_KEY = "supabase_auth_token";
export const TOKEN_EXPIRY_KEY = "supabase_auth_token_expiry";
export const USER_INFO_KEY = "auth_user_info";

export interface AuthUserInfo {
  userId: string;
  email: string;
  membership: Membership;
}

function writeToken(token: string, expiresAt: number): void {
  textEntries.setItem(TOKEN_KEY, token);
  textEntries.setItem(TOKEN_EXPIRY_KEY, String(expiresAt));
}

/**
 * Whether local storage holds anything a sign-in check could find: the library's session or a
 * cached token. Without either, every check ends signed out.
 */
export function hasStoredSignIn(): boolean {
  return textEntries.getItem(TOKEN_KEY) !== null || hasStoredBackendSession();
}

/**
 * Whether what is stored can still carry a sign-in without asking the backend now: an unexpired
 * cached token, or the library's session (which can be refreshed once the backend answers).
 */
export function hasCachedSignIn(): boolean {
  return readUnexpired().token !== null || hasStoredBackendSession();
}

/** The bearer token for the AI chat service, or null when nobody is signed in. */
export async function getCurrentToken(): Promise<string | null> {
  try {
    const token = await authService.getJWTToken();
    if (token) {
      await cacheSessionToken();
      return token;
    }
    return await getStoredToken();
  } catch (error) {
    console.error("Error getting current token:", error);
    return null;
  }
}

// Token and expiry of one and the same library session: the library may renew its session
// between two calls, and a token stored with a later session's expiry would outlive itself.
async function sessionToken(): Promise<{ token: string; expiresAt: number } | null> {
  const session = await authService.getSession();
  if (!session?.access_token || !session.expires_at) return null;
  return { token: session.access_token, expiresAt: session.expires_at };
}

export async function cacheSessionToken(): Promise<void> {
  try {
    const current = await sessionToken();
    if (current) writeToken(current.token, current.expiresAt);
  } catch (error) {
    console.error("Error storing token:", error);
  }
}

// The cached token when it is unexpired (the expiry second itself counts as expired).
function readUnexpired(): { token: string | null; expired: boolean } {
  const token = textEntries.getItem(TOKEN_KEY);
  const expiry = textEntries.getItem(TOKEN_EXPIRY_KEY);
  if (!token || !expiry) return { token: null, expired: false };
  // An expiry that is not a whole number of seconds cannot vouch for the token: it counts as passed.
  const expired = !/^\d+$/.test(expiry.trim()) || Date.now() >= parseInt(expiry, 10) * 1000;
  return expired ? { token: null, expired } : { token, expired };
}

export async function getStoredToken(): Promise<string | null> {
  try {
    const first = readUnexpired();
    if (!first.expired) return first.token;
    // One refresh per lookup; whatever it leaves must be unexpired to be used.
    await refreshStoredToken();
    return readUnexpired().token;
  } catch (error) {
    console.error("Error getting stored token:", error);
    return null;
  }
}

export async function refreshStoredToken(): Promise<void> {
  try {
    const session = await authService.refreshSession();
    if (!session?.access_token) {
      await clearStoredToken();
      return;
    }
    textEntries.setItem(TOKEN_KEY, session.access_token);
    if (session.expires_at) textEntries.setItem(TOKEN_EXPIRY_KEY, String(session.expires_at));
  } catch (error) {
    console.error("Error refreshing stored token:", error);
    await clearStoredToken();
  }
}

export async function clearStoredToken(): Promise<void> {
  textEntries.removeItem(TOKEN_KEY);
  textEntries.removeItem(TOKEN_EXPIRY_KEY);
}

export async function isTokenValid(): Promise<boolean> {
  try {
    const user = await authService.getCurrentUser();
    if (user) {
      await cacheSessionToken();
      return true;
    }
    return (await getStoredToken()) !== null;
  } catch (error) {
    console.error("Error checking token validity:", error);
    return false;
  }
}

export async function storeAuthToken(userId: string, email: string, membership: Membership): Promise<void> {
  try {
    const current = await sessionToken();
    if (!current) return;
    writeToken(current.token, current.expiresAt);
    const info: AuthUserInfo = { userId, email, membership };
    textEntries.setItem(USER_INFO_KEY, JSON.stringify(info));
    console.log("🔐 Auth token stored for AI service:", { email, membership });
  } catch (error) {
    console.error("Error storing auth token:", error);
  }
}

export async function clearAuthToken(): Promise<void> {
  await clearStoredToken();
  textEntries.removeItem(USER_INFO_KEY);
  console.log("🚪 Auth token cleared");
}
