// The AI service answers only callers holding an access token that the sign-in service issued
// for a session that is still open: signing out ends access here too.
import { bearerUser } from "../bearer-user.ts";

export function hasValidBearer(header: string | undefined): boolean {
  return bearerUser(header) !== null;
}
