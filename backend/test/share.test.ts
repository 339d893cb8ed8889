// Sharing stores only JSON from the app's own pages or local programs, only conversations with
// something in them, within a byte budget; a flood of posts cannot push out a conversation shared
// before it, nor fill the store for the app's signed-in users.
import assert from "node:assert/strict";
import { connect } from "node:net";
import { after, before, describe, it } from "node:test";
import { accessToken, addTestUser, APP_ORIGIN, startBackend, uniqueEmail, type RunningBackend } from "./backend.ts";

let backend: RunningBackend;
before(async () => {
  backend = await startBackend({ BACKEND_SHARE_BUDGET_BYTES: "20000" });
});
after(() => backend.stop());

function share(body: unknown, headers: Record<string, string> = {}, to = backend) {
  return fetch(`${to.url}/sharegpt`, {
    method: "POST",
    headers: { "Content-Type": "application/json", Origin: APP_ORIGIN, ...headers },
    body: JSON.stringify(body),
  });
}

const conversation = (text: string) => ({
  avatarUrl: null,
  items: [
    { from: "human", value: text },
    { from: "gpt", value: "<p>ok</p>" },
  ],
});

describe("who may share", () => {
  it("the app's page shares and reads the share back", async () => {
    const res = await share(conversation("from the app"));
    assert.equal(res.status, 200);
    const { id } = (await res.json()) as { id: string };
    const back = await fetch(`${backend.url}/sharegpt/${id}`);
    assert.equal(((await back.json()) as { items: Array<{ value: string }> }).items[0].value, "from the app");
  });

  const refused: Array<[string, Record<string, string>, number]> = [
    ["another site's page", { Origin: "https://evil.example" }, 403],
    ["a sandboxed frame (origin null)", { Origin: "null" }, 403],
    ["a cross-site simple form post", { Origin: "https://evil.example", "Content-Type": "text/plain" }, 403],
    ["plain text from the app", { "Content-Type": "text/plain" }, 415],
  ];
  for (const [who, headers, status] of refused) {
    it(`${who} is refused (${status})`, async () => {
      assert.equal((await share(conversation("x"), headers)).status, status);
    });
  }

  const malformed: Array<[string, unknown]> = [
    ["no items", { avatarUrl: null }],
    ["an item of an unknown speaker", { items: [{ from: "system", value: "x" }] }],
    ["an item whose text is not text", { items: [{ from: "gpt", value: { html: 1 } }] }],
    ["a list instead of a record", [{ from: "gpt", value: "x" }]],
    ["an empty list of items", { avatarUrl: null, items: [] }],
    [
      "only blank texts",
      {
        items: [
          { from: "human", value: "" },
          { from: "gpt", value: " \n\t" },
        ],
      },
    ],
  ];
  for (const [name, body] of malformed) {
    it(`a body with ${name} is refused (400)`, async () => {
      assert.equal((await share(body)).status, 400);
    });
  }
});

describe("the byte budget", () => {
  it("refuses new shares when full and keeps what was shared before", async () => {
    const first = (await (await share(conversation("the real share"))).json()) as { id: string };
    let full = 0;
    for (let i = 0; i < 200 && full === 0; i++) {
      const res = await share(conversation("x".repeat(500)));
      if (res.status === 507) full = i;
      else assert.equal(res.status, 200);
    }
    assert.ok(full > 0, "the store never said it was full");
    const back = await fetch(`${backend.url}/share/${first.id}`);
    assert.equal(back.status, 200);
    assert.match(await back.text(), /the real share/);
  });

  it("refuses one share larger than the whole budget", async () => {
    assert.equal((await share(conversation("y".repeat(30_000)))).status, 507);
  });
});

describe("the room of each poster", () => {
  let fresh: RunningBackend;
  before(async () => {
    fresh = await startBackend({ BACKEND_SHARE_BUDGET_BYTES: "20000" });
  });
  after(() => fresh.stop());

  const signedIn = async (tag: string) => {
    const email = uniqueEmail(tag);
    await addTestUser(fresh, email, "share-password");
    return { Authorization: `Bearer ${await accessToken(fresh, email, "share-password")}` };
  };
  /** Posts with exactly these headers (and JSON) until the store refuses; the number of posts it took. */
  async function fill(headers: Record<string, string>): Promise<number> {
    for (let i = 0; i < 200; i++) {
      const res = await fetch(`${fresh.url}/sharegpt`, {
        method: "POST",
        headers: { "Content-Type": "application/json", ...headers },
        body: JSON.stringify(conversation("z".repeat(500))),
      });
      if (res.status === 507) return i;
      assert.equal(res.status, 200);
    }
    assert.fail("the store never refused");
  }

  it("posts without a signed-in user fill only their part, a forged app Origin or not", async () => {
    // A local program sends no Origin, or any it likes.
    const anonymous = (await fill({ Origin: APP_ORIGIN })) + (await fill({}));
    assert.ok(anonymous > 0 && anonymous < 20, `anonymous posts: ${anonymous}`);
    assert.equal((await share(conversation("z".repeat(500)), { Origin: APP_ORIGIN }, fresh)).status, 507);
    // The app's signed-in user still shares.
    const user = await signedIn("app-user");
    for (let i = 0; i < 5; i++)
      assert.equal((await share(conversation("z".repeat(500)), user, fresh)).status, 200, `app share ${i}`);
  });

  it("one signed-in user fills only their own part; another still shares", async () => {
    const ann = await signedIn("ann");
    const bob = await signedIn("bob");
    const posts = await fill({ Origin: APP_ORIGIN, ...ann });
    assert.ok(posts > 0 && posts < 10, `ann's posts: ${posts}`);
    assert.equal((await share(conversation("after"), bob, fresh)).status, 200);
  });

  it("a token that is not a signed-in user's counts as no sign-in", async () => {
    assert.equal(
      (await share(conversation("z".repeat(500)), { Authorization: "Bearer not-a-token" }, fresh)).status,
      507,
    );
  });

  it("a body sent without a length is refused once it outgrows the poster's room", async () => {
    const user = await signedIn("streamer");
    const text = JSON.stringify(conversation("s".repeat(30_000)));
    const body = new ReadableStream({
      start(controller) {
        for (let i = 0; i < text.length; i += 1000)
          controller.enqueue(new TextEncoder().encode(text.slice(i, i + 1000)));
        controller.close();
      },
    });
    const res = await fetch(`${fresh.url}/sharegpt`, {
      method: "POST",
      headers: { "Content-Type": "application/json", Origin: APP_ORIGIN, ...user },
      body,
      duplex: "half",
    } as RequestInit);
    assert.equal(res.status, 507);
    assert.equal((await share(conversation("small"), user, fresh)).status, 200);
  });

  it("a body larger than the poster's room is refused by its length, before it is sent", async () => {
    // Headers that promise 30 000 bytes, and not one byte of the body.
    const status = await new Promise<string>((resolve, reject) => {
      const socket = connect(fresh.port, "127.0.0.1");
      let answer = "";
      socket.setTimeout(10_000, () => socket.destroy(new Error("no answer before the body")));
      socket.on("data", (c) => {
        answer += c.toString("latin1");
        if (answer.includes("\r\n")) {
          resolve(answer.split("\r\n")[0]);
          socket.destroy();
        }
      });
      socket.on("error", reject);
      socket.write(
        `POST /sharegpt HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nOrigin: ${APP_ORIGIN}\r\nContent-Length: 30000\r\n\r\n`,
      );
    });
    assert.match(status, / 507 /);
  });
});

describe("the share page", () => {
  async function page(items: Array<{ from: string; value: string }>): Promise<string> {
    const res = await share({ avatarUrl: null, items });
    const { id } = (await res.json()) as { id: string };
    return (await fetch(`${backend.url}/share/${id}`)).text();
  }

  it("shows a user message's lines and spaces as written, its markup as text", async () => {
    const html = await page([
      { from: "human", value: "first line\nsecond line\n\n  indented <b>not bold</b>" },
      { from: "gpt", value: "<p>ok</p>" },
    ]);
    const text = /<section class="human">.*?<(p|div)( [^>]*)?>([\s\S]*?)<\/\1>/.exec(html);
    assert.ok(text, html);
    assert.match(text[2] ?? "", /white-space:\s*pre-wrap/);
    assert.equal(text[3], "first line\nsecond line\n\n  indented &lt;b&gt;not bold&lt;/b&gt;");
  });
});
