// Who a request's "Authorization: Bearer <token>" speaks for: the user of an access token the
// sign-in service issued for a session that is still open, else nobody.
import { readAccessToken } from "./auth/access-token.ts";
import { bearerToken } from "./auth/bearer.ts";
import { activeSession } from "./auth/sessions.ts";

/** The signed-in user's id, or null. */
export function bearerUser(header: string | undefined): string | null {
  const token = bearerToken(header);
  const claims = token ? readAccessToken(token) : null;
  return claims !== null && activeSession(claims.session_id) !== undefined ? claims.sub : null;
}
