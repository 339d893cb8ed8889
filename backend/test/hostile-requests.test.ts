// Requests of any shape from any neighbour: none ends the process or holds the others up, and only
// loopback host names are answered.
import assert from "node:assert/strict";
import { connect } from "node:net";
import { after, before, describe, it } from "node:test";
import { accessToken, addTestUser, startBackend, uniqueEmail, type RunningBackend } from "./backend.ts";

let backend: RunningBackend;
before(async () => {
  backend = await startBackend();
});
after(() => backend.stop());

/**
 * Sends raw bytes and returns the status line of the answer (or "" when the socket just closed or
 * was reset); fails when nothing at all happens for `silentMs`.
 */
function raw(request: string, port = backend.port, silentMs = 5000): Promise<string> {
  return new Promise((resolve, reject) => {
    const socket = connect(port, "127.0.0.1");
    let answer = "";
    socket.setTimeout(silentMs, () => socket.destroy(new Error("no answer")));
    socket.on("data", (c) => {
      answer += c.toString("latin1");
      if (answer.includes("\r\n")) socket.end();
    });
    // A server may reset a connection it refuses while the request is still being written.
    socket.on("error", (error: NodeJS.ErrnoException) =>
      error.code === "ECONNRESET" || error.code === "EPIPE" ? resolve(answer.split("\r\n")[0]) : reject(error),
    );
    socket.on("close", () => resolve(answer.split("\r\n")[0]));
    socket.write(request);
  });
}

async function stillAnswers() {
  const res = await fetch(`${backend.url}/health`);
  assert.equal(res.status, 200);
  assert.equal(backend.child.exitCode, null);
}

describe("request targets that used to end the process", () => {
  const targets = [
    "//",
    "///",
    "/\\",
    "//evil.example/x",
    "/%",
    "/%zz",
    "http://evil.example/",
    "*",
    "/a/../../../etc/passwd",
  ];
  for (const target of targets) {
    it(`GET ${target} is answered and the backend lives on`, async () => {
      const status = await raw(`GET ${target} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n`);
      assert.match(status, /^HTTP\/1\.1 [45]\d\d /);
      await stillAnswers();
    });
  }

  it("a malformed request line or an oversized header ends only that connection", async () => {
    await raw("NOT A REQUEST\r\n\r\n");
    await raw(`GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Big: ${"a".repeat(100_000)}\r\n\r\n`);
    await stillAnswers();
  });
});

describe("bodies", () => {
  const cases: Array<[string, string, string, number]> = [
    ["JSON that does not parse", "application/json", '{"messages": [', 400],
    ["plain text", "text/plain", '{"items":[]}', 415],
    ["a form", "application/x-www-form-urlencoded", "items=1", 415],
    ["a JSON number where a record belongs", "application/json", "42", 400],
    ["JSON with a prototype key", "application/json", '{"__proto__": {"x": 1}, "items": []}', 400],
  ];
  for (const [name, type, body, status] of cases) {
    it(`${name} is refused with ${status}`, async () => {
      const res = await fetch(`${backend.url}/sharegpt`, { method: "POST", headers: { "Content-Type": type }, body });
      assert.equal(res.status, status);
      await stillAnswers();
    });
  }
});

describe("deeply nested bodies", () => {
  const nested = (depth: number) => "[".repeat(depth) + "]".repeat(depth);
  const share = (body: string) =>
    fetch(`${backend.url}/sharegpt`, { method: "POST", headers: { "Content-Type": "application/json" }, body });
  const signIn = (body: string) =>
    fetch(`${backend.url}/auth/v1/token?grant_type=password`, {
      method: "POST",
      headers: { "Content-Type": "application/json", apikey: backend.anonKey },
      body,
    });

  // Each would be taken as it stands if its nesting were not refused: the deep member is one the route ignores.
  it("are refused with 400 before anything reads them, wherever the nesting hides", async () => {
    const email = uniqueEmail("nested");
    await addTestUser(backend, email, "nested-password");
    const cases: Array<[string, () => Promise<Response>]> = [
      [
        "a share with a deep extra member",
        () => share(`{"items":[{"from":"human","value":"hi"}],"extra":${nested(100_000)}}`),
      ],
      [
        "a deep object",
        () =>
          share(`{"items":[{"from":"human","value":"hi"}],"extra":${'{"a":'.repeat(100_000)}1${"}".repeat(100_000)}}`),
      ],
      [
        "a sign-in with a deep extra member",
        () => signIn(`{"email":"${email}","password":"nested-password","x":${nested(100_000)}}`),
      ],
    ];
    for (const [name, send] of cases) {
      const res = await send();
      assert.equal(res.status, 400, name);
      assert.match(await res.text(), /nested too deeply/, name);
    }
  });

  it("of millions of brackets are refused while /health answers beside them", async () => {
    const refused = share(nested(4_000_000));
    const beside = await Promise.all(Array.from({ length: 5 }, () => fetch(`${backend.url}/health`)));
    assert.deepEqual(
      beside.map((r) => r.status),
      [200, 200, 200, 200, 200],
    );
    const res = await refused;
    assert.equal(res.status, 400);
    assert.match(await res.text(), /nested too deeply/);
  });

  it("take brackets and braces inside texts as text", async () => {
    const value = `${"[{".repeat(200)}"\\"${"}]".repeat(200)}`;
    const res = await share(JSON.stringify({ items: [{ from: "gpt", value }] }));
    assert.equal(res.status, 200);
  });
});

describe("host names", () => {
  const hosts: Array<[string, number]> = [
    ["127.0.0.1:PORT", 200],
    ["localhost:PORT", 200],
    ["LOCALHOST", 200],
    ["[::1]:PORT", 200],
    ["evil.example", 421],
    ["evil.example:PORT", 421],
    ["127.0.0.1.evil.example", 421],
    ["localhost.", 421],
    ["", 421],
  ];
  for (const [host, status] of hosts) {
    it(`Host "${host}" is answered with ${status}`, async () => {
      const value = host.replace("PORT", String(backend.port));
      const line = await raw(`GET /health HTTP/1.1\r\nHost: ${value}\r\nConnection: close\r\n\r\n`);
      // A request without a Host header is malformed HTTP/1.1; the server may refuse it itself.
      if (host === "") assert.match(line, / 4\d\d /);
      else assert.match(line, new RegExp(` ${status} `));
    });
  }
});

describe("a request that arrives slowly", () => {
  let slow: RunningBackend;
  before(async () => {
    slow = await startBackend({ BACKEND_REQUEST_TIMEOUT_MS: "1000" });
  });
  after(() => slow.stop());

  it("is ended with 408 once its time to arrive is up, and the backend answers the next", async () => {
    // Headers promise a body of which only the first byte ever comes.
    const line = await raw(
      "POST /sharegpt HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: 100\r\n\r\n{",
      slow.port,
      20_000,
    );
    assert.match(line, / 408 /);
    assert.equal((await fetch(`${slow.url}/health`)).status, 200);
  });

  it("is only the arrival: an answer that takes longer than that still comes whole", async () => {
    const email = uniqueEmail("patient");
    await addTestUser(slow, email, "patient-password");
    const token = await accessToken(slow, email, "patient-password");
    const res = await fetch(`${slow.url}/api/chat`, {
      method: "POST",
      headers: {
        "Content-Type": "application/json",
        Authorization: `Bearer ${token}`,
        "X-Test-Scenario": 'late-headers {"delayMs": 2500}',
      },
      body: JSON.stringify({ messages: [{ role: "user", content: "hello" }] }),
    });
    assert.equal(res.status, 200);
    assert.match(await res.text(), /^f:.*\n0:/);
  });

  it("whose headers never end is ended as well", async () => {
    const line = await raw("GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: a", slow.port, 20_000);
    assert.match(line, / 408 /);
  });
});
