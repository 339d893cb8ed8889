// The AI client against the local backend over real HTTP.
import { beforeAll, describe, expect, it, vi } from "vitest";
import { signJwt } from "../../../backend/src/jwt.ts";
import {
  createAIServiceClient,
  MAX_REPLY_LENGTH,
  ReplyCutError,
  ReplyTooLongError,
  SignInEndedError,
  type AIServiceClientOptions,
  type ChatMessage,
} from "./ai-client";
import { setRefusedTokenHandler } from "./token-source";

function backendUrl(): string {
  const url = process.env.TALLOWMERE_BACKEND_URL;
  if (!url) throw new Error("TALLOWMERE_BACKEND_URL is not set: the test set-up starts the backend");
  return url;
}

// Signed with the secret the test run started the backend with, in the shape its sign-in service issues.
function mintAccessToken(ttlSeconds = 600, secret = process.env.TALLOWMERE_BACKEND_JWT_SECRET ?? ""): string {
  const iat = Math.floor(Date.now() / 1000);
  return signJwt(
    {
      iss: "tallowmere-local",
      aud: "authenticated",
      role: "authenticated",
      sub: "test-user",
      email: "test@example.com",
      session_id: "test-session",
      iat,
      exp: iat + ttlSeconds,
    },
    secret,
  );
}

// A real sign-in of a user of this file's own: the chat endpoint answers only tokens of open sessions.
async function signedInToken(): Promise<string> {
  const secret = process.env.TALLOWMERE_BACKEND_JWT_SECRET ?? "";
  const anonKey = signJwt({ iss: "tallowmere-local", role: "anon", iat: Math.floor(Date.now() / 1000) }, secret);
  const email = `ai-client-${Date.now()}-${Math.random().toString(36).slice(2)}@test.local`;
  const json = { "Content-Type": "application/json" };
  const added = await fetch(`${backendUrl()}/__test/auth/users`, {
    method: "POST",
    headers: json,
    body: JSON.stringify({ email, password: "ai-client-pw" }),
  });
  if (added.status !== 201) throw new Error(`test user not added: ${added.status}`);
  const res = await fetch(`${backendUrl()}/auth/v1/token?grant_type=password`, {
    method: "POST",
    headers: { ...json, apikey: anonKey },
    body: JSON.stringify({ email, password: "ai-client-pw" }),
  });
  return ((await res.json()) as { access_token: string }).access_token;
}

let token: string;
beforeAll(async () => {
  token = await signedInToken();
});

function client(options: AIServiceClientOptions = {}, bearer = () => token) {
  return createAIServiceClient({
    getEndpoint: () => `${backendUrl()}/api/chat`,
    getHeaders: async () => ({ "Content-Type": "application/json", Authorization: `Bearer ${bearer()}` }),
    ...options,
  });
}

interface Outcome {
  events: string[];
  updates: Array<[string, string]>;
  finish?: string;
  error?: Error;
}

async function run(
  messages: ChatMessage[],
  options: AIServiceClientOptions = {},
  bearer?: () => string,
  onController?: (c: AbortController, outcome: Outcome) => void,
): Promise<Outcome> {
  const outcome: Outcome = { events: [], updates: [] };
  await client(options, bearer).send({
    messages,
    config: { stream: true },
    onController: (c) => {
      outcome.events.push("controller");
      onController?.(c, outcome);
    },
    onUpdate: (full, piece) => {
      outcome.events.push("update");
      outcome.updates.push([full, piece]);
    },
    onFinish: (text) => {
      outcome.events.push("finish");
      outcome.finish = text;
    },
    onError: (error) => {
      outcome.events.push("error");
      outcome.error = error;
    },
  });
  return outcome;
}

const scenario = (name: string, args: unknown = {}): ChatMessage[] => [
  { role: "user", content: `::test:: ${name} ${JSON.stringify(args)}` },
];
const b64 = (bytes: Uint8Array) => Buffer.from(bytes).toString("base64");

describe("streamed replies", () => {
  it("streams the default answer, which echoes the question", async () => {
    const o = await run([{ role: "user", content: "What is a tallow candle?" }]);
    expect(o.error).toBeUndefined();
    expect(o.updates.length).toBeGreaterThan(3);
    expect(o.finish).toContain("> What is a tallow candle?");
    expect(o.finish).toContain("```mermaid");
    expect(o.updates.at(-1)?.[0]).toBe(o.finish);
    expect(o.events[0]).toBe("controller");
    expect(o.events.at(-1)).toBe("finish");
  });

  const utf8 = new TextEncoder().encode('0:"é€😀"\n');
  it.each([
    ["a line cut between two chunks", { chunks: ['0:"Hel', 'lo"\n0:" world"\n'] }, "Hello world", ["Hello", " world"]],
    [
      "a multi-byte character cut in two",
      { b64: true, chunks: [b64(utf8.slice(0, 6)), b64(utf8.slice(6, 9)), b64(utf8.slice(9))] },
      "é€😀",
      ["é€😀"],
    ],
    ['"\\r\\n" endings', { chunks: ['0:"a"\r\n0:"b"\r\n'] }, "ab", ["a", "b"]],
    ["a last line without its newline", { chunks: ['0:"a"\n0:"b"'] }, "ab", ["a", "b"]],
    ["other prefixes and blank lines", { chunks: ['2:"x"\ne:{"f":1}\n\n   \n0:"y"\n'] }, "y", ["y"]],
    [
      "a charset parameter in the content type",
      { chunks: ['0:"z"\n'], contentType: "text/plain;charset=UTF-8" },
      "z",
      ["z"],
    ],
  ])("reads %s", async (_label, args, text, pieces) => {
    const o = await run(scenario("raw", args));
    expect(o.error).toBeUndefined();
    expect(o.finish).toBe(text);
    expect(o.updates.map(([, piece]) => piece)).toEqual(pieces);
  });

  it("skips a bad line between good ones with one warning", async () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    const o = await run(scenario("raw", { chunks: ['0:"a"\n0:{bad\n', '0:"c"\n'] }));
    expect(o.finish).toBe("ac");
    expect(warn).toHaveBeenCalledTimes(1);
    expect(warn).toHaveBeenCalledWith("Failed to parse streaming line:", "0:{bad");
  });

  it("reports a stream cut in the middle as an error after the pieces before it", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const o = await run(scenario("cut", { pieces: 2 }));
    expect(o.updates.map(([, p]) => p)).toEqual(["part 1 ", "part 2 "]);
    expect(o.finish).toBeUndefined();
    expect(o.error).toBeInstanceOf(Error);
  });
});

// Bodies that end as a whole body ends, whatever happened to the connection: WebKitGTK ends a cut
// one so. The stream's own framing tells a finished reply from one that was cut off.
describe("how a streamed reply ends", () => {
  it.each([
    [
      "a step closed by its finish lines",
      ['f:{"messageId":"m"}\n0:"a"\n', '0:"b"\ne:{"finishReason":"stop"}\nd:{}\n'],
      "ab",
    ],
    ["a step closed by its step's finish alone", ['f:{}\n0:"a"\ne:{"finishReason":"stop"}\n'], "a"],
    ["a step closed by the reply's finish alone", ['f:{}\n0:"a"\nd:{"finishReason":"stop"}'], "a"],
    ["a stream that opens no step: its body's end is its end", ['0:"a"\n0:"b"'], "ab"],
    ["a garbled step line, which opens nothing", ['f:{oops\n0:"a"\n'], "a"],
  ])("finishes: %s", async (_label, chunks, text) => {
    const o = await run(scenario("raw", { chunks, delayMs: 5 }));
    expect(o.error).toBeUndefined();
    expect(o.finish).toBe(text);
  });

  it.each([
    ["its pieces", ['f:{}\n0:"a"\n', '0:"b"\n'], ["a", "b"]],
    ["its piece lines, the last cut in two", ['f:{}\n0:"a"\n0:"b'], ["a"]],
    ["a finish line cut in two", ['f:{}\n0:"a"\ne:{"finishRea'], ["a"]],
    ["a second step, left open", ['f:{}\n0:"a"\ne:{}\nf:{}\n0:"b"\n'], ["a", "b"]],
  ])("is cut off when a step's body ends after %s", async (_label, chunks, pieces) => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    vi.spyOn(console, "warn").mockImplementation(() => {});
    const o = await run(scenario("raw", { chunks, delayMs: 5 }));
    expect(o.updates.map(([, piece]) => piece)).toEqual(pieces);
    expect(o.finish).toBeUndefined();
    expect(o.error).toBeInstanceOf(ReplyCutError);
    expect(o.error?.message).not.toContain("aborted");
  });

  it("is a failure when the process serving it is killed mid-reply", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const o = await run(scenario("killed", { pieces: 2, intervalMs: 5 }));
    expect(o.updates.map(([, p]) => p).slice(0, 2)).toEqual(["part 1 ", "part 2 "]);
    expect(o.finish).toBeUndefined();
    expect(o.error).toBeInstanceOf(Error);
  });
});

/** A reply served by a stand-in fetch: the body is pulled from `next` until it returns null. */
function standIn(contentType: string, next: (pull: number) => string | null) {
  const cancelled = { at: -1 };
  let pulls = 0;
  const body = new ReadableStream<Uint8Array>({
    pull(c) {
      const text = next(pulls++);
      if (text === null) c.close();
      else c.enqueue(new TextEncoder().encode(text));
    },
    cancel() {
      cancelled.at = pulls;
    },
  });
  vi.spyOn(globalThis, "fetch").mockResolvedValue(
    new Response(body, { status: 200, headers: { "Content-Type": contentType } }),
  );
  return cancelled;
}

describe("a reply that never stops growing", () => {
  it("is stopped past the bound, keeping what came within it, and its connection released", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    let controller: AbortController | undefined;
    const o = await run(scenario("endless", { pieceChars: 65_536 }), {}, undefined, (c) => (controller = c));
    expect(o.finish).toBeUndefined();
    expect(o.error).toBeInstanceOf(ReplyTooLongError);
    expect(o.error?.message).toContain("aborted");
    expect(o.error?.message).toContain("too long");
    const kept = (o.error as ReplyTooLongError).keptText ?? "";
    expect(kept.length).toBe(MAX_REPLY_LENGTH);
    expect(kept.startsWith("[piece 1] ")).toBe(true);
    // Every piece applied is part of what is kept; the piece that crossed the bound is kept in part.
    expect(kept.startsWith(o.updates.at(-1)![0])).toBe(true);
    expect(controller?.signal.aborted).toBe(true);
  });

  const half = "h".repeat(MAX_REPLY_LENGTH / 2);
  it.each([
    [
      "a piece whose last character would be cut in two keeps it out whole",
      ["f:{}\n", `0:${JSON.stringify("a".repeat(MAX_REPLY_LENGTH - 1) + "😀")}\n`],
      "a".repeat(MAX_REPLY_LENGTH - 1),
    ],
    [
      "a line that never ends keeps the pieces before it",
      ['f:{}\n0:"before"\n0:"', ...Array<string>(MAX_REPLY_LENGTH / half.length + 1).fill(half)],
      "before",
    ],
  ])("%s", async (_label, chunks, kept) => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const cancelled = standIn("text/plain; charset=utf-8", (i) => chunks[i] ?? half);
    const o = await run([{ role: "user", content: "hi" }]);
    expect(o.error).toBeInstanceOf(ReplyTooLongError);
    expect((o.error as ReplyTooLongError).keptText).toBe(kept);
    expect(cancelled.at).toBeGreaterThan(0);
  });

  it("as one JSON document is stopped past the bound with nothing of it kept", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const cancelled = standIn("application/json", (i) => (i === 0 ? '{"content":"' : half));
    const o = await run([{ role: "user", content: "hi" }]);
    expect(o.error).toBeInstanceOf(ReplyTooLongError);
    expect((o.error as ReplyTooLongError).keptText).toBeUndefined();
    expect(cancelled.at).toBeGreaterThan(0);
  });
});

describe("JSON replies", () => {
  it.each([
    [{ content: "", message: "from message" }, "from message"],
    [{ choices: [{ message: { content: "from choices" } }] }, "from choices"],
    [{ content: "direct", message: "ignored" }, "direct"],
    [{}, ""],
  ])("%j gives %j", async (body, text) => {
    const o = await run(scenario("json", { body }));
    expect(o.finish).toBe(text);
    expect(o.updates).toEqual([]);
  });

  it("sends only role and content of each message", async () => {
    const o = await run([
      { role: "system", content: "seed" },
      { role: "assistant" },
      { role: "user", content: "::test:: echo", id: "x", time: "now", streaming: true } as ChatMessage,
    ]);
    expect(JSON.parse(o.finish ?? "")).toEqual({
      messages: [
        { role: "system", content: "seed" },
        { role: "assistant" },
        { role: "user", content: "::test:: echo" },
      ],
    });
  });
});

describe("failures", () => {
  it.each([
    ["a token the backend did not issue", () => mintAccessToken(600, "some-other-secret")],
    ["an expired token", () => mintAccessToken(-10)],
    ["a well-signed token of a session that was never opened", () => mintAccessToken()],
  ])("401 for %s", async (_label, bearer) => {
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    const bad = bearer();
    const o = await run([{ role: "user", content: "hi" }], {}, () => bad);
    expect(o.error?.message).toBe("AI Service error (401): Unauthorized");
    expect(o.events).toEqual(["controller", "error"]);
    for (const call of error.mock.calls) expect(JSON.stringify(call)).not.toContain(bad);
  });

  it.each([
    ["ended by the refusal", true, "SignInEndedError"],
    ["that still holds", false, "Error"],
  ])("401 tells the token's source, and says whether a sign-in %s is over", async (_label, ended, name) => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const refused: string[] = [];
    setRefusedTokenHandler((t) => {
      refused.push(t);
      return ended;
    });
    try {
      const bad = mintAccessToken();
      const o = await run([{ role: "user", content: "hi" }], {}, () => bad);
      expect(refused).toEqual([bad]);
      expect(o.error?.name).toBe(name);
      expect(o.error instanceof SignInEndedError).toBe(ended);
      expect(o.error?.message).toBe("AI Service error (401): Unauthorized");
      // Another failure says nothing to the source.
      await run(scenario("status", { code: 503, body: "busy right now" }));
      expect(refused).toHaveLength(1);
    } finally {
      setRefusedTokenHandler(() => false);
    }
  });

  it("reports an error status with its body", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const o = await run(scenario("status", { code: 503, body: "busy right now" }));
    expect(o.error?.message).toBe("AI Service error (503): busy right now");
  });

  it("aborts when the headers come later than the limit", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const o = await run(scenario("late-headers", { delayMs: 2000 }), { headersLimitMs: 200 });
    expect(o.error?.message).toContain("aborted");
    // Only the headers timer writes this message, so the limit, not the late reply, ended the request.
    expect(o.error?.message).toBe("The request was aborted: no response within 200 ms");
  });

  it("does not limit the time of reading the body", async () => {
    // The headers come at once; the body takes twice the limit. The limit is wide enough for the
    // headers of a local backend on a busy machine.
    const o = await run(scenario("slow", { pieces: 4, intervalMs: 1000 }), { headersLimitMs: 2000 });
    expect(o.error).toBeUndefined();
    expect(o.finish).toBe("piece 1 piece 2 piece 3 piece 4 ");
  });

  it("ends with an abort error when the caller aborts mid-stream", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    let controller: AbortController | undefined;
    let seen: Outcome | undefined;
    const pending = run(scenario("slow", { pieces: 50, intervalMs: 100 }), {}, undefined, (c, outcome) => {
      controller = c;
      seen = outcome;
    });
    // Stopped once the first piece is in, well before the last.
    await vi.waitFor(() => expect(seen?.updates.length).toBeGreaterThan(0));
    controller!.abort();
    const o = await pending;
    expect(o.updates.length).toBeGreaterThan(0);
    expect(o.updates.length).toBeLessThan(50);
    expect(o.error?.message).toContain("aborted");
    expect(o.events.filter((e) => e === "finish" || e === "error")).toEqual(["error"]);
  });

  it("fails with the login message and sends nothing without a token", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const fetchSpy = vi.spyOn(globalThis, "fetch");
    const o = await run([{ role: "user", content: "hi" }], {
      getHeaders: async () => ({ "Content-Type": "application/json" }),
    });
    expect(o.events).toEqual(["controller", "error"]);
    expect(o.error?.message).toBe("No authentication token available. Please login first.");
    expect(fetchSpy).not.toHaveBeenCalled();
  });

  it("reports a network failure", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const o = await run([{ role: "user", content: "hi" }], { getEndpoint: () => "http://127.0.0.1:9/api/chat" });
    expect(o.error).toBeInstanceOf(Error);
    expect(o.finish).toBeUndefined();
  });

  it("ends at once when stopped during the token lookup, without a request", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const fetchSpy = vi.spyOn(globalThis, "fetch");
    const lookup = new Promise<never>(() => {}); // a token lookup that never returns
    const o = await run([{ role: "user", content: "hi" }], { getHeaders: () => lookup }, undefined, (c) =>
      setTimeout(() => c.abort(), 50),
    );
    expect(o.events).toEqual(["controller", "error"]);
    expect(o.error?.message).toContain("aborted");
    expect(fetchSpy).not.toHaveBeenCalled();
  });

  it("counts the token lookup against the limit on waiting for the response", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const slowLookup = () => new Promise<never>(() => {});
    const o = await run([{ role: "user", content: "hi" }], { getHeaders: slowLookup, headersLimitMs: 100 });
    expect(o.error?.message).toBe("The request was aborted: no response within 100 ms");
  });

  it("releases the request when applying a piece fails: the body is cancelled and the request aborted", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    let controller: AbortController | undefined;
    const cancel = vi.spyOn(ReadableStreamDefaultReader.prototype, "cancel");
    const outcome: Outcome = { events: [], updates: [] };
    await client().send({
      messages: scenario("slow", { pieces: 50, intervalMs: 40 }),
      config: { stream: true },
      onController: (c) => (controller = c),
      onUpdate: () => {
        throw new Error("the update could not be applied");
      },
      onFinish: () => outcome.events.push("finish"),
      onError: (error) => {
        outcome.events.push("error");
        outcome.error = error;
      },
    });
    expect(outcome.events).toEqual(["error"]);
    expect(outcome.error?.message).toBe("the update could not be applied");
    expect(cancel).toHaveBeenCalled();
    expect(controller?.signal.aborted).toBe(true);
  });
});
