// When the AI service refuses the access token of the page's sign-in, the sign-in behind it may be
// over (signed out elsewhere, forgotten by the backend). A page that kept believing in it would
// show every reply as refused and send the user from the sign-in page straight back to the chat.
import { authService } from "./auth-service";
import { hasStoredBackendSession } from "./backend-client";
import { cacheSessionToken, clearAuthToken, TOKEN_KEY } from "./token-cache";
import { textEntries } from "../engine/stored/text-entries";

/**
 * Ends the page's sign-in whose token was refused, unless a refresh renews it. True when it ended,
 * so the user has to sign in again; false for a token that is not the sign-in's (an API key, one
 * already replaced) and when the refresh could not reach the backend.
 */
export async function endRefusedSignIn(token: string): Promise<boolean> {
  try {
    const session = await authService.getSession();
    if (token !== session?.access_token && token !== textEntries.getItem(TOKEN_KEY)) return false;
    if (session) {
      if (await authService.refreshSession()) {
        await cacheSessionToken();
        return false;
      }
      // A refused refresh drops the library's session; one that never arrived keeps it.
      if (hasStoredBackendSession()) return false;
    }
    console.log("🚪 The AI service refused the sign-in; signing out on this page");
    await clearAuthToken();
    await authService.forgetSession();
    return true;
  } catch (error) {
    console.error("Error ending a refused sign-in:", error);
    return false;
  }
}
