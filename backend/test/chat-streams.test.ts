// How the stand-in AI service's streams end: a whole reply closes with its finish lines, a cut or
// killed one stops without them (and without the end of a chunked body), and a runaway one grows
// for as long as it is read.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { accessToken, addTestUser, chat, startBackend, uniqueEmail, type RunningBackend } from "./backend.ts";

let backend: RunningBackend;
let token: string;
before(async () => {
  backend = await startBackend();
  const email = uniqueEmail("streams");
  await addTestUser(backend, email, "stream-password");
  token = await accessToken(backend, email, "stream-password");
});
after(() => backend.stop());

/** Reads the body until it ends, fails, or has given `enough` characters (then stops reading). */
async function readBody(
  res: Response,
  enough = Infinity,
): Promise<{ text: string; ended: "done" | "failed" | "enough" }> {
  const reader = res.body!.getReader();
  const decoder = new TextDecoder();
  let text = "";
  try {
    for (;;) {
      const { done, value } = await reader.read();
      if (done) return { text, ended: "done" };
      text += decoder.decode(value, { stream: true });
      if (text.length >= enough) {
        await reader.cancel();
        return { text, ended: "enough" };
      }
    }
  } catch {
    return { text, ended: "failed" };
  }
}

const linesOf = (text: string) => text.split("\n").filter(Boolean);

describe("the chat stream", () => {
  for (const [name, question] of [
    ["the default answer", "hello"],
    ["a slow stream", `::test:: slow {"pieces": 3, "intervalMs": 5}`],
  ] as const) {
    it(`${name} opens its step first and ends with its finish lines`, async () => {
      const { text, ended } = await readBody(await chat(backend, token, question));
      assert.equal(ended, "done");
      const lines = linesOf(text);
      assert.match(lines[0], /^f:\{"messageId":"msg-/);
      assert.ok(
        lines.slice(1, -2).every((line) => line.startsWith("0:")),
        text,
      );
      assert.ok(lines.length > 3, text);
      assert.deepEqual(lines.slice(-2), ['e:{"finishReason":"stop","isContinued":false}', 'd:{"finishReason":"stop"}']);
    });
  }

  for (const [name, question, pieces] of [
    ["a cut stream", `::test:: cut {"pieces": 3, "intervalMs": 5}`, ["part 1 ", "part 2 ", "part 3 "]],
    // Parts 4 and 5 come from the process that is killed: the connection dies with it.
    [
      "a stream whose process is killed",
      `::test:: killed {"pieces": 3, "intervalMs": 5}`,
      ["part 1 ", "part 2 ", "part 3 ", "part 4 ", "part 5 "],
    ],
  ] as const) {
    it(`${name} stops after its pieces, without finish lines or the body's end`, async () => {
      const { text, ended } = await readBody(await chat(backend, token, question));
      assert.equal(ended, "failed");
      const lines = linesOf(text);
      assert.match(lines[0], /^f:/);
      const received = lines.slice(1).map((line) => JSON.parse(line.slice(2)) as string);
      assert.deepEqual(received.slice(0, pieces.length), pieces);
      assert.ok(
        lines.every((line) => !/^[ed]:/.test(line)),
        text,
      );
      assert.equal((await fetch(`${backend.url}/health`)).status, 200);
    });
  }

  it("an endless stream grows in numbered pieces for as long as it is read, and the backend lives on", async () => {
    const res = await chat(backend, token, `::test:: endless {"pieceChars": 4096}`);
    const { text, ended } = await readBody(res, 2_000_000);
    assert.equal(ended, "enough");
    const lines = linesOf(text).slice(1, -1);
    const pieces = lines.map((line) => JSON.parse(line.slice(2)) as string);
    assert.ok(pieces.length > 400);
    pieces.forEach((piece, i) => {
      assert.equal(piece.length, 4096);
      assert.ok(piece.startsWith(`[piece ${i + 1}] `), piece.slice(0, 20));
    });
    assert.equal((await fetch(`${backend.url}/health`)).status, 200);
  });
});
