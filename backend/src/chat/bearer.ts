// The AI service answers only callers holding an access token that the sign-in service issued.
import type { IncomingMessage } from "node:http";
import { verifyAccessToken } from "../auth/access-token.ts";

export function hasValidBearer(req: IncomingMessage): boolean {
  const header = req.headers.authorization ?? "";
  const match = /^Bearer\s+(\S+)\s*$/i.exec(header);
  return match !== null && verifyAccessToken(match[1]);
}
