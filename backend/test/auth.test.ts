// Sign-in throttling, the origin rule of the test hooks, and the chat endpoint ending access at sign-out.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { accessToken, addTestUser, APP_ORIGIN, chat, signIn, startBackend, uniqueEmail, type RunningBackend } from "./backend.ts";

let backend: RunningBackend;
before(async () => {
  backend = await startBackend();
});
after(() => backend.stop());

describe("repeated wrong passwords", () => {
  it("lock the account for a while, the right password included", async () => {
    const email = uniqueEmail("guessed");
    await addTestUser(backend, email, "right-password");
    for (let i = 0; i < 5; i++) assert.equal((await signIn(backend, email, `wrong-${i}`)).status, 400);
    const locked = await signIn(backend, email, "right-password");
    assert.equal(locked.status, 429);
    assert.ok(Number(locked.headers.get("retry-after")) > 0);
    assert.equal(((await locked.json()) as { code: string }).code, "over_request_rate_limit");
  });

  it("do not lock another account", async () => {
    const guessed = uniqueEmail("guessed");
    const other = uniqueEmail("other");
    await addTestUser(backend, guessed, "right-password");
    await addTestUser(backend, other, "other-password");
    for (let i = 0; i < 6; i++) await signIn(backend, guessed, "wrong");
    assert.equal((await signIn(backend, other, "other-password")).status, 200);
  });

  it("a few wrong ones and then the right one sign in, and start the count again", async () => {
    const email = uniqueEmail("forgetful");
    await addTestUser(backend, email, "right-password");
    for (let round = 0; round < 2; round++) {
      for (let i = 0; i < 4; i++) assert.equal((await signIn(backend, email, "wrong")).status, 400);
      assert.equal((await signIn(backend, email, "right-password")).status, 200);
    }
  });
});

describe("the test hooks", () => {
  it("refuse to add users for another site's page", async () => {
    const res = await fetch(`${backend.url}/__test/auth/users`, {
      method: "POST",
      headers: { "Content-Type": "application/json", Origin: "https://evil.example" },
      body: JSON.stringify({ email: uniqueEmail("planted"), password: "secret-1" }),
    });
    assert.equal(res.status, 403);
  });

  it("take users from the app's page", async () => {
    const res = await fetch(`${backend.url}/__test/auth/users`, {
      method: "POST",
      headers: { "Content-Type": "application/json", Origin: APP_ORIGIN },
      body: JSON.stringify({ email: uniqueEmail("welcome"), password: "secret-1" }),
    });
    assert.equal(res.status, 201);
  });
});

describe("the chat endpoint", () => {
  it("answers a signed-in user and refuses the same token after sign-out", async () => {
    const email = uniqueEmail("chatter");
    await addTestUser(backend, email, "chat-password");
    const token = await accessToken(backend, email, "chat-password");
    const before = await chat(backend, token);
    assert.equal(before.status, 200);
    assert.match(await before.text(), /^0:/);

    const out = await fetch(`${backend.url}/auth/v1/logout`, {
      method: "POST",
      headers: { apikey: backend.anonKey, Authorization: `Bearer ${token}` },
    });
    assert.equal(out.status, 204);
    assert.equal((await chat(backend, token)).status, 401);
  });

  it("refuses a token whose signature holds but whose session never existed", async () => {
    const { signJwt } = await import("../src/jwt.ts");
    const iat = Math.floor(Date.now() / 1000);
    const forged = signJwt(
      { iss: "tallowmere-local", aud: "authenticated", role: "authenticated", sub: "x", session_id: "made-up", iat, exp: iat + 600 },
      backend.secret,
    );
    assert.equal((await chat(backend, forged)).status, 401);
  });
});
