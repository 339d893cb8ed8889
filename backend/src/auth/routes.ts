// The hosted sign-in calls the page's client makes: password sign-in, token refresh, current
// user and sign-out under /auth/v1; with test hooks on, a way to add short-lived test users.
import type { FastifyInstance, FastifyReply, FastifyRequest } from "fastify";
import { appOriginOnly } from "../cors.ts";
import { clientErrorStatus, errorMessage } from "../http.ts";
import { isAnonKey, issueAccessToken, readAccessToken } from "./access-token.ts";
import { bearerToken } from "./bearer.ts";
import { authConfig } from "./config.ts";
import { sendAuthError, sendAuthJson } from "./errors.ts";
import { burnPasswordCheck, verifyPassword } from "./passwords.ts";
import { activeSession, revokeSessions, rotateRefreshToken, startSession } from "./sessions.ts";
import { startAttempt } from "./throttle.ts";
import { addMemoryUser, findUserByEmail, findUserById, livesInMemory, publicUser, type StoredUser } from "./users.ts";

// What the routes read; other members (the client's own extras) are allowed and ignored.
const tokenBody = {
  type: "object",
  properties: {
    email: { type: "string", maxLength: 320 },
    password: { type: "string", maxLength: 1024 },
    refresh_token: { type: "string", maxLength: 512 },
  },
} as const;

const testUserBody = {
  type: "object",
  required: ["email", "password"],
  properties: {
    email: { type: "string", minLength: 3, maxLength: 320 },
    password: { type: "string", minLength: 1, maxLength: 1024 },
    user_metadata: { type: "object" },
    token_ttl: { type: "number" },
  },
} as const;

interface TokenBody {
  email?: string;
  password?: string;
  refresh_token?: string;
}

// Every call carries the anonymous key; without it the service answers as the hosted one does.
async function checkApiKey(request: FastifyRequest, reply: FastifyReply) {
  const value = request.headers.apikey;
  const key = Array.isArray(value) ? value[0] : value;
  if (!key) return sendAuthError(reply, 401, "no_api_key", "No API key found in request");
  if (!isAnonKey(key)) return sendAuthError(reply, 401, "invalid_api_key", "Invalid API key");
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

async function passwordGrant(body: TokenBody, reply: FastifyReply) {
  const email = body.email ?? "";
  const password = body.password ?? "";
  if (!email || !password) return sendAuthError(reply, 400, "validation_failed", "missing email or phone");
  const user = findUserByEmail(email);
  // A known account is throttled by its id, whatever spelling of its address the guesses use.
  const start = startAttempt(user ? { user: user.id } : { address: email.trim().toLowerCase() });
  if (!start.ok) {
    reply.header("Retry-After", String(Math.ceil(start.waitMs / 1000)));
    return sendAuthError(
      reply,
      429,
      "over_request_rate_limit",
      "Too many failed sign-in attempts. Please try again later.",
    );
  }
  const { attempt } = start;
  let right: boolean;
  try {
    if (!user) await burnPasswordCheck(password);
    right = user !== undefined && (await verifyPassword(password, user.password_hash));
  } catch (error) {
    attempt.abandoned();
    throw error;
  }
  if (!right || !user) {
    attempt.failed();
    return sendAuthError(reply, 400, "invalid_credentials", "Invalid login credentials");
  }
  attempt.succeeded();
  const { session, refreshToken } = await startSession(user.id, !livesInMemory(user));
  return sendAuthJson(reply, 200, sessionAnswer(user, session.id, refreshToken));
}

async function refreshGrant(body: TokenBody, reply: FastifyReply) {
  const token = body.refresh_token ?? "";
  if (!token) return sendAuthError(reply, 400, "validation_failed", "refresh_token required");
  const result = await rotateRefreshToken(token);
  if (!result.ok) {
    const message =
      result.reason === "already_used"
        ? "Invalid Refresh Token: Already Used"
        : result.reason === "revoked"
          ? "Invalid Refresh Token: Session Expired (Revoked)"
          : "Invalid Refresh Token: Refresh Token Not Found";
    const code = result.reason === "already_used" ? "refresh_token_already_used" : "refresh_token_not_found";
    return sendAuthError(reply, 400, code, message);
  }
  const user = findUserById(result.session.userId);
  if (!user) return sendAuthError(reply, 400, "user_not_found", "User from refresh token no longer exists");
  return sendAuthJson(reply, 200, sessionAnswer(user, result.session.id, result.refreshToken));
}

// The signed-in caller: a valid access token whose session has not been ended.
function caller(request: FastifyRequest, reply: FastifyReply): { user: StoredUser; sessionId: string } | null {
  const token = bearerToken(request.headers.authorization);
  const claims = token ? readAccessToken(token) : null;
  if (!claims) {
    sendAuthError(
      reply,
      403,
      "bad_jwt",
      "invalid JWT: unable to parse or verify signature, token is expired or invalid",
    );
    return null;
  }
  const user = findUserById(claims.sub);
  if (!activeSession(claims.session_id) || !user) {
    sendAuthError(reply, 403, "session_not_found", "Session from session_id claim in JWT does not exist");
    return null;
  }
  return { user, sessionId: claims.session_id };
}

export function authRoutes(origins: Set<string>) {
  return async function routes(app: FastifyInstance) {
    // Malformed bodies answer in the service's own error shape, as its client expects.
    app.setErrorHandler((error, _request, reply) => {
      const status = clientErrorStatus(error);
      if (status === 500) console.error("[auth]", error);
      return status === 500
        ? sendAuthError(reply, 500, "unexpected_failure", "Internal error")
        : sendAuthError(reply, status, "validation_failed", errorMessage(error));
    });

    app.post<{ Querystring: { grant_type?: string }; Body: TokenBody }>(
      "/auth/v1/token",
      { onRequest: checkApiKey, schema: { body: tokenBody } },
      async (request, reply) => {
        const grant = request.query.grant_type;
        if (grant === "password") return passwordGrant(request.body ?? {}, reply);
        if (grant === "refresh_token") return refreshGrant(request.body ?? {}, reply);
        return sendAuthError(reply, 400, "validation_failed", "unsupported_grant_type");
      },
    );

    app.get("/auth/v1/user", { onRequest: checkApiKey }, async (request, reply) => {
      const who = caller(request, reply);
      if (who) return sendAuthJson(reply, 200, publicUser(who.user));
      return reply;
    });

    app.post<{ Querystring: { scope?: string } }>(
      "/auth/v1/logout",
      { onRequest: checkApiKey },
      async (request, reply) => {
        const who = caller(request, reply);
        if (!who) return reply;
        const scope = request.query.scope ?? "global";
        if (scope !== "global" && scope !== "local" && scope !== "others") {
          return sendAuthError(reply, 400, "validation_failed", "Unsupported logout scope");
        }
        await revokeSessions(who.user.id, who.sessionId, scope, !livesInMemory(who.user));
        return reply.code(204).send();
      },
    );

    if (authConfig().testHooks) {
      // Test runs only: adds a user for one test (its own sessions, optionally short-lived tokens).
      app.post<{
        Body: { email: string; password: string; user_metadata?: Record<string, unknown>; token_ttl?: number };
      }>(
        "/__test/auth/users",
        { onRequest: appOriginOnly(origins), schema: { body: testUserBody } },
        async (request, reply) => {
          const { email, password, user_metadata: metadata = {}, token_ttl } = request.body;
          if (findUserByEmail(email))
            return sendAuthError(reply, 400, "validation_failed", "need a new email and a password");
          const ttl = typeof token_ttl === "number" && token_ttl > 0 ? Math.floor(token_ttl) : undefined;
          return sendAuthJson(reply, 201, publicUser(await addMemoryUser(email, password, metadata, ttl)));
        },
      );
    }
  };
}
