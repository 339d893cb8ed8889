// Access tokens of the sign-in service: HS256, signed with the backend secret, expiring.
import { signJwt, verifyJwt } from "../jwt.ts";
import { TOKEN_ISSUER, authConfig } from "./config.ts";
import type { StoredUser } from "./users.ts";

export interface AccessClaims {
  sub: string;
  email: string;
  session_id: string;
  exp: number;
  iat: number;
}

export function issueAccessToken(user: StoredUser, sessionId: string, ttlSeconds: number, now = Date.now()) {
  const iat = Math.floor(now / 1000);
  const exp = iat + ttlSeconds;
  const token = signJwt(
    {
      iss: TOKEN_ISSUER,
      sub: user.id,
      aud: "authenticated",
      role: "authenticated",
      email: user.email,
      session_id: sessionId,
      user_metadata: user.user_metadata,
      app_metadata: { provider: "email", providers: ["email"] },
      aal: "aal1",
      iat,
      exp,
    },
    authConfig().secret,
  );
  return { token, expiresAt: exp };
}

// The claims of an access token this service issued and that has not expired, else null.
// The anonymous key is signed with the same secret but is not an access token.
export function readAccessToken(token: string, nowSeconds = Date.now() / 1000): AccessClaims | null {
  const claims = verifyJwt(token, authConfig().secret, nowSeconds);
  if (!claims) return null;
  if (claims.iss !== TOKEN_ISSUER || claims.role !== "authenticated" || claims.aud !== "authenticated") return null;
  if (typeof claims.exp !== "number" || typeof claims.sub !== "string" || typeof claims.session_id !== "string") {
    return null;
  }
  return claims as unknown as AccessClaims;
}

export function verifyAccessToken(token: string): boolean {
  return readAccessToken(token) !== null;
}

// Whether the request's apikey is the deployment's anonymous key (or any anon key signed with the secret).
export function isAnonKey(key: string | undefined): boolean {
  if (!key) return false;
  const { anonKey, secret } = authConfig();
  if (anonKey && key === anonKey) return true;
  const claims = verifyJwt(key, secret);
  return claims !== null && claims.role === "anon";
}
