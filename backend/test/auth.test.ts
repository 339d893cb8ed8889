// Sign-in throttling, the origin rule of the test hooks, the chat endpoint ending access at sign-out,
// and tokens taken only in the exact form they were signed in.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { signJwt } from "../src/jwt.ts";
import {
  accessToken,
  addTestUser,
  APP_ORIGIN,
  chat,
  signIn,
  startBackend,
  uniqueEmail,
  type RunningBackend,
} from "./backend.ts";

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

  it("sent all at once are checked at most five times, and then the right one is refused too", async () => {
    const email = uniqueEmail("rushed");
    await addTestUser(backend, email, "right-password");
    const answers = await Promise.all(Array.from({ length: 20 }, (_, i) => signIn(backend, email, `wrong-${i}`)));
    const statuses = answers.map((res) => res.status);
    assert.ok(statuses.filter((s) => s === 400).length <= 5, `checked: ${statuses.join(" ")}`);
    assert.deepEqual(
      statuses.filter((s) => s !== 400 && s !== 429),
      [],
      `answers: ${statuses.join(" ")}`,
    );
    const locked = await signIn(backend, email, "right-password");
    assert.equal(locked.status, 429);
    assert.ok(Number(locked.headers.get("retry-after")) > 0);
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
    assert.match(await before.text(), /^f:.*\n0:/);

    const out = await fetch(`${backend.url}/auth/v1/logout`, {
      method: "POST",
      headers: { apikey: backend.anonKey, Authorization: `Bearer ${token}` },
    });
    assert.equal(out.status, 204);
    assert.equal((await chat(backend, token)).status, 401);
  });

  it("refuses a token whose signature holds but whose session never existed", async () => {
    const iat = Math.floor(Date.now() / 1000);
    const forged = signJwt(
      {
        iss: "tallowmere-local",
        aud: "authenticated",
        role: "authenticated",
        sub: "x",
        session_id: "made-up",
        iat,
        exp: iat + 600,
      },
      backend.secret,
    );
    assert.equal((await chat(backend, forged)).status, 401);
  });
});

describe("a signature in any other spelling than the one signed", () => {
  // Each turns a valid token into one that decodes to the same signature bytes.
  const spellings: Array<[string, (signature: string) => string]> = [
    ["padding appended", (sig) => `${sig}=`],
    ["two padding characters", (sig) => `${sig}==`],
    ["a junk character inside", (sig) => `${sig.slice(0, 10)}!${sig.slice(10)}`],
    ["a space inside", (sig) => `${sig.slice(0, 10)} ${sig.slice(10)}`],
    ["the standard alphabet", (sig) => sig.replaceAll("-", "+").replaceAll("_", "/")],
    // 32 bytes leave two unused bits in the last character; setting them decodes the same.
    [
      "unused bits set in the last character",
      (sig) => sig.slice(0, -1) + String.fromCharCode(sig.charCodeAt(sig.length - 1) + 1),
    ],
  ];
  const respell = (token: string, change: (signature: string) => string) => {
    const cut = token.lastIndexOf(".") + 1;
    return token.slice(0, cut) + change(token.slice(cut));
  };

  // A key whose signature holds "-" or "_", so that the alphabet row changes it.
  const anonKeyWithEveryCase = () => {
    for (let iat = 1; ; iat++) {
      const key = signJwt({ iss: "tallowmere-local", role: "anon", iat }, backend.secret);
      if (/[-_]/.test(key.slice(key.lastIndexOf(".") + 1))) return key;
    }
  };

  it("is no anonymous key", async () => {
    const key = anonKeyWithEveryCase();
    const withKey = (apikey: string) =>
      fetch(`${backend.url}/auth/v1/token?grant_type=password`, {
        method: "POST",
        headers: { "Content-Type": "application/json", apikey },
        body: JSON.stringify({ email: "nobody@test.local", password: "x" }),
      });
    assert.equal((await withKey(key)).status, 400, "the key as signed is taken");
    for (const [name, change] of spellings) {
      const res = await withKey(respell(key, change));
      assert.equal(res.status, 401, name);
      assert.equal(((await res.json()) as { code: string }).code, "invalid_api_key", name);
    }
  });

  it("is no access token", async () => {
    const email = uniqueEmail("respelled");
    await addTestUser(backend, email, "token-password");
    const token = await accessToken(backend, email, "token-password");
    const user = (bearer: string) =>
      fetch(`${backend.url}/auth/v1/user`, { headers: { apikey: backend.anonKey, Authorization: `Bearer ${bearer}` } });
    assert.equal((await user(token)).status, 200, "the token as signed is taken");
    for (const [name, change] of spellings) {
      const respelled = respell(token, change);
      // A space would end the bearer token early; the alphabet row may leave this signature as it is.
      if (name === "a space inside" || respelled === token) continue;
      assert.equal((await user(respelled)).status, 403, name);
      assert.equal((await chat(backend, respelled)).status, 401, name);
    }
  });
});
