import { PagePath } from "../../shared/constants";

/** Where a submit goes: the sign-in page when signed out, else the chat with the trimmed text. */
export function homeSubmitTarget(isLoggedIn: boolean, text: string): string | null {
  if (!isLoggedIn) return PagePath.Auth;
  const trimmed = text.trim();
  if (!trimmed) return null;
  return `${PagePath.Chat}?q=${encodeURIComponent(trimmed)}`;
}
