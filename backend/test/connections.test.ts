// Connections to the backend are bounded in number and in life: an idle one is closed soon, a busy
// one once its life is up (after the answer it is giving), and connections past the cap are refused.
import assert from "node:assert/strict";
import { connect, type Socket } from "node:net";
import { after, before, describe, it } from "node:test";
import { accessToken, addTestUser, startBackend, uniqueEmail, type RunningBackend } from "./backend.ts";

/** A raw connection that notes every answer's status line and when the server ended it. */
function open(port: number) {
  const socket = connect(port, "127.0.0.1");
  const state = { statuses: [] as string[], closed: false, text: "" };
  socket.on("data", (chunk) => {
    state.text += chunk.toString("latin1");
    state.statuses = state.text.match(/HTTP\/1\.1 \d{3}/g) ?? [];
  });
  socket.on("error", () => {});
  socket.on("close", () => (state.closed = true));
  const ready = new Promise<void>((resolve) => socket.once("connect", () => resolve()));
  return { socket, state, ready };
}

const health = (socket: Socket) => socket.write("GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");

/** Waits until `check` holds; gives up after `limitMs` (a generous bound, far above the one tested). */
async function until(check: () => boolean, limitMs: number, what: string): Promise<void> {
  const start = Date.now();
  while (!check()) {
    if (Date.now() - start > limitMs) assert.fail(`${what} after ${limitMs} ms`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

describe("connections", () => {
  let backend: RunningBackend;
  before(async () => {
    backend = await startBackend({
      BACKEND_CONNECTION_LIFE_MS: "2000",
      BACKEND_MAX_CONNECTIONS: "6",
      BACKEND_REQUEST_TIMEOUT_MS: "120000",
    });
  });
  after(() => backend.stop());

  it("an idle connection kept alive after an answer is closed within seconds", async () => {
    // Its life is long: the idle time between requests closes it.
    const lasting = await startBackend();
    const { socket, state, ready } = open(lasting.port);
    await ready;
    health(socket);
    await until(() => state.statuses.length === 1, 10_000, "no answer");
    // Node's keep-alive idles 5 s; the tool's 72 s would leave it open here.
    try {
      await until(() => state.closed, 30_000, "the idle connection is still open");
    } finally {
      await lasting.stop();
    }
    assert.deepEqual(state.statuses, ["HTTP/1.1 200"]);
  });

  it("a connection whose life ends during an answer gives the whole answer, then closes", async () => {
    const email = uniqueEmail("stream");
    await addTestUser(backend, email, "stream-password");
    const token = await accessToken(backend, email, "stream-password");
    const { socket, state, ready } = open(backend.port);
    await ready;
    const body = JSON.stringify({ messages: [{ role: "user", content: "hello" }] });
    socket.write(
      `POST /api/chat HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nAuthorization: Bearer ${token}\r\n` +
        `X-Test-Scenario: slow {"pieces": 8, "intervalMs": 500}\r\nContent-Length: ${Buffer.byteLength(body)}\r\n\r\n${body}`,
    );
    await until(() => state.closed, 30_000, "the connection is still open");
    assert.deepEqual(state.statuses, ["HTTP/1.1 200"]);
    assert.match(state.text, /piece 8 /);
    // The stream ended as a stream does, not by the connection being cut.
    assert.ok(state.text.endsWith("0\r\n\r\n"), JSON.stringify(state.text.slice(-40)));
  });

  it("a connection kept busy is closed once its life is up, after whole answers", async () => {
    const { socket, state, ready } = open(backend.port);
    await ready;
    let sent = 0;
    const every = setInterval(() => {
      if (!state.closed) {
        health(socket);
        sent++;
      }
    }, 200);
    try {
      await until(() => state.closed, 30_000, "the busy connection is still open");
    } finally {
      clearInterval(every);
    }
    assert.ok(state.statuses.length >= 2, `answers: ${state.statuses.length} of ${sent}`);
    assert.ok(state.statuses.every((s) => s === "HTTP/1.1 200"));
    // No answer was cut.
    assert.equal(state.text.split('{"ok":true}').length - 1, state.statuses.length);
    assert.ok(state.text.endsWith('{"ok":true}'), "the last answer was cut");
  });

  it("takes no more open connections than its cap, and answers again once they are gone", async () => {
    const held = Array.from({ length: 10 }, () => open(backend.port));
    await Promise.all(held.map((c) => c.ready));
    // Silent connections past the cap are closed at once; the others wait for their requests.
    await until(() => held.filter((c) => c.state.closed).length >= 4, 20_000, "no connection past the cap was refused");
    for (const c of held) c.socket.destroy();
    await until(() => held.every((c) => c.state.closed), 5_000, "sockets still open");
    const res = await fetch(`${backend.url}/health`);
    assert.equal(res.status, 200);
  });
});
