import { useAuth } from "../../accounts/use-auth";
import { useAccessControlStore } from "../../engine/stores/access-store";

export type ChatAuthState = "loading" | "authenticated" | "unauthenticated";

/** Signed in for the chat page: a stored API key or a signed-in user. */
export function useChatAuthState(): ChatAuthState {
  const { isLoading, isLoggedIn } = useAuth();
  const hasKey = useAccessControlStore((s) => s.APIToken.trim() !== "");
  if (isLoading) return "loading";
  return hasKey || isLoggedIn ? "authenticated" : "unauthenticated";
}
