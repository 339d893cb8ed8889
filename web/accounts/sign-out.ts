// Signing out of the page. The page forgets the session whatever the network does: a sign-out
// that could not reach the backend still ends it here, and the result says the backend was not told.
import { authService, type AuthResult } from "./auth-service";
import { clearAuthToken } from "./token-cache";

export async function signOutOfPage(): Promise<AuthResult> {
  const result = await authService.signOut();
  if (!result.success) {
    console.error("❌ Logout error:", result.error);
    await authService.forgetSession();
  }
  await clearAuthToken();
  return result;
}
