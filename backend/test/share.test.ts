// Sharing stores only JSON from the app's own pages or local programs, only conversations with
// something in them, within a byte budget; a flood of posts cannot push out a conversation shared
// before it, nor fill the store for the app.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { APP_ORIGIN, startBackend, type RunningBackend } from "./backend.ts";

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

const conversation = (text: string) => ({ avatarUrl: null, items: [{ from: "human", value: text }, { from: "gpt", value: "<p>ok</p>" }] });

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
    ["only blank texts", { items: [{ from: "human", value: "" }, { from: "gpt", value: " \n\t" }] }],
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

describe("posts from local programs", () => {
  let fresh: RunningBackend;
  before(async () => {
    fresh = await startBackend({ BACKEND_SHARE_BUDGET_BYTES: "20000" });
  });
  after(() => fresh.stop());

  it("fill only part of the store: the app's pages can still share", async () => {
    // A local program sends no Origin.
    let refused = 0;
    for (let i = 0; i < 200 && refused === 0; i++) {
      const res = await fetch(`${fresh.url}/sharegpt`, {
        method: "POST",
        headers: { "Content-Type": "application/json" },
        body: JSON.stringify(conversation("z".repeat(500))),
      });
      if (res.status === 507) refused = i;
      else assert.equal(res.status, 200);
    }
    assert.ok(refused > 0, "the local program was never refused");
    for (let i = 0; i < 5; i++) assert.equal((await share(conversation("z".repeat(500)), {}, fresh)).status, 200, `app share ${i}`);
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
