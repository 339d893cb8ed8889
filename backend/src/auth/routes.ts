// The hosted sign-in calls the page's client makes: password sign-in, token refresh, current
// user and sign-out under /auth/v1; with test hooks on, a way to add short-lived test users.
import type { IncomingMessage, ServerResponse } from "node:http";
import { readJson, type Route } from "../http.ts";
import { isAnonKey, issueAccessToken, readAccessToken } from "./access-token.ts";
import { authConfig } from "./config.ts";
import { sendAuthError, sendAuthJson } from "./errors.ts";
import { burnPasswordCheck, verifyPassword } from "./passwords.ts";
import { activeSession, revokeSessions, rotateRefreshToken, startSession } from "./sessions.ts";
import { addMemoryUser, findUserByEmail, findUserById, publicUser, type StoredUser } from "./users.ts";

const header = (req: IncomingMessage, name: string) => {
  const v = req.headers[name];
  return Array.isArray(v) ? v[0] : v;
};

// Every call carries the anonymous key; without it the service answers as the hosted one does.
function checkApiKey(req: IncomingMessage, res: ServerResponse): boolean {
  const key = header(req, "apikey");
  if (!key) {
    sendAuthError(res, 401, "no_api_key", "No API key found in request");
    return false;
  }
  if (!isAnonKey(key)) {
    sendAuthError(res, 401, "invalid_api_key", "Invalid API key");
    return false;
  }
  return true;
}

function bearer(req: IncomingMessage): string | null {
  const m = /^Bearer\s+(\S+)$/i.exec(header(req, "authorization") ?? "");
  return m ? m[1] : null;
}

async function jsonBody(req: IncomingMessage): Promise<Record<string, unknown>> {
  const body = await readJson(req);
  return typeof body === "object" && body !== null ? (body as Record<string, unknown>) : {};
}

function sessionAnswer(user: StoredUser, sessionId: string, refreshToken: string) {
  const ttl = user.token_ttl ?? authConfig().defaultTokenTtl;
  const { token, expiresAt } = issueAccessToken(user, sessionId, ttl);
  return {
    access_token: token,
    token_type: "bearer",
    expires_in: ttl,
    expires_at: expiresAt,
    refresh_token: refreshToken,
    user: publicUser(user, new Date().toISOString()),
  };
}

async function passwordGrant(req: IncomingMessage, res: ServerResponse) {
  const body = await jsonBody(req);
  const email = typeof body.email === "string" ? body.email : "";
  const password = typeof body.password === "string" ? body.password : "";
  if (!email || !password) {
    sendAuthError(res, 400, "validation_failed", "missing email or phone");
    return;
  }
  const user = findUserByEmail(email);
  if (!user) burnPasswordCheck(password);
  if (!user || !verifyPassword(password, user.password_hash)) {
    sendAuthError(res, 400, "invalid_credentials", "Invalid login credentials");
    return;
  }
  const { session, refreshToken } = startSession(user.id);
  sendAuthJson(res, 200, sessionAnswer(user, session.id, refreshToken));
}

async function refreshGrant(req: IncomingMessage, res: ServerResponse) {
  const body = await jsonBody(req);
  const token = typeof body.refresh_token === "string" ? body.refresh_token : "";
  if (!token) {
    sendAuthError(res, 400, "validation_failed", "refresh_token required");
    return;
  }
  const result = rotateRefreshToken(token);
  if (!result.ok) {
    const message =
      result.reason === "already_used"
        ? "Invalid Refresh Token: Already Used"
        : result.reason === "revoked"
          ? "Invalid Refresh Token: Session Expired (Revoked)"
          : "Invalid Refresh Token: Refresh Token Not Found";
    const code = result.reason === "already_used" ? "refresh_token_already_used" : "refresh_token_not_found";
    sendAuthError(res, 400, code, message);
    return;
  }
  const user = findUserById(result.session.userId);
  if (!user) {
    sendAuthError(res, 400, "user_not_found", "User from refresh token no longer exists");
    return;
  }
  sendAuthJson(res, 200, sessionAnswer(user, result.session.id, result.refreshToken));
}

// The signed-in caller: a valid access token whose session has not been ended.
function caller(req: IncomingMessage, res: ServerResponse): { user: StoredUser; sessionId: string } | null {
  const token = bearer(req);
  const claims = token ? readAccessToken(token) : null;
  if (!claims) {
    sendAuthError(res, 403, "bad_jwt", "invalid JWT: unable to parse or verify signature, token is expired or invalid");
    return null;
  }
  const user = findUserById(claims.sub);
  if (!activeSession(claims.session_id) || !user) {
    sendAuthError(res, 403, "session_not_found", "Session from session_id claim in JWT does not exist");
    return null;
  }
  return { user, sessionId: claims.session_id };
}

export function authRoutes(): Route[] {
  const routes: Route[] = [
    {
      method: "POST",
      path: "/auth/v1/token",
      handler: async (req, res, url) => {
        if (!checkApiKey(req, res)) return;
        const grant = url.searchParams.get("grant_type");
        if (grant === "password") return passwordGrant(req, res);
        if (grant === "refresh_token") return refreshGrant(req, res);
        sendAuthError(res, 400, "validation_failed", "unsupported_grant_type");
      },
    },
    {
      method: "GET",
      path: "/auth/v1/user",
      handler: (req, res) => {
        if (!checkApiKey(req, res)) return;
        const who = caller(req, res);
        if (who) sendAuthJson(res, 200, publicUser(who.user));
      },
    },
    {
      method: "POST",
      path: "/auth/v1/logout",
      handler: (req, res, url) => {
        if (!checkApiKey(req, res)) return;
        const who = caller(req, res);
        if (!who) return;
        const scope = url.searchParams.get("scope") ?? "global";
        if (scope !== "global" && scope !== "local" && scope !== "others") {
          sendAuthError(res, 400, "validation_failed", "Unsupported logout scope");
          return;
        }
        revokeSessions(who.user.id, who.sessionId, scope);
        res.writeHead(204);
        res.end();
      },
    },
  ];
  if (authConfig().testHooks) routes.push(testUserRoute());
  return routes;
}

// Test runs only: adds a user for one test (its own sessions, optionally short-lived tokens).
function testUserRoute(): Route {
  return {
    method: "POST",
    path: "/__test/auth/users",
    handler: async (req, res) => {
      const body = await jsonBody(req);
      const email = typeof body.email === "string" ? body.email : "";
      const password = typeof body.password === "string" ? body.password : "";
      if (!email || !password || findUserByEmail(email)) {
        sendAuthError(res, 400, "validation_failed", "need a new email and a password");
        return;
      }
      const metadata =
        typeof body.user_metadata === "object" && body.user_metadata !== null
          ? (body.user_metadata as Record<string, unknown>)
          : {};
      const ttl = typeof body.token_ttl === "number" && body.token_ttl > 0 ? Math.floor(body.token_ttl) : undefined;
      sendAuthJson(res, 201, publicUser(addMemoryUser(email, password, metadata, ttl)));
    },
  };
}
