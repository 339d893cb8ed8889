// The AI service answers only callers holding an access token that the sign-in service issued
// for a session that is still open: signing out ends access here too.
import { readAccessToken } from "../auth/access-token.ts";
import { bearerToken } from "../auth/bearer.ts";
import { activeSession } from "../auth/sessions.ts";

export function hasValidBearer(header: string | undefined): boolean {
  const token = bearerToken(header);
  const claims = token ? readAccessToken(token) : null;
  return claims !== null && activeSession(claims.session_id) !== undefined;
}
