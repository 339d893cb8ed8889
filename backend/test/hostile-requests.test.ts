// Requests of any shape from any neighbour: none ends the process, and only loopback host names
// are answered.
import assert from "node:assert/strict";
import { connect } from "node:net";
import { after, before, describe, it } from "node:test";
import { startBackend, type RunningBackend } from "./backend.ts";

let backend: RunningBackend;
before(async () => {
  backend = await startBackend();
});
after(() => backend.stop());

/** Sends raw bytes and returns the status line of the answer (or "" when the socket just closed or was reset). */
function raw(request: string): Promise<string> {
  return new Promise((resolve, reject) => {
    const socket = connect(backend.port, "127.0.0.1");
    let answer = "";
    socket.setTimeout(5000, () => socket.destroy(new Error("no answer")));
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
  const targets = ["//", "///", "/\\", "//evil.example/x", "/%", "/%zz", "http://evil.example/", "*", "/a/../../../etc/passwd"];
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
