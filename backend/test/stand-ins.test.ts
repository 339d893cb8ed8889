// The local stand-ins for outside services: the calendar page and the emoji images.
import assert from "node:assert/strict";
import { inflateSync } from "node:zlib";
import { after, before, describe, it } from "node:test";
import { startBackend, type RunningBackend } from "./backend.ts";

let backend: RunningBackend;
before(async () => {
  backend = await startBackend();
});
after(() => backend.stop());

describe("the calendar's event-edit page", () => {
  it("answers with the query fields it was opened with, decoded", async () => {
    const query = "text=Team%20sync%20(weekly)&dates=20261218T150000%2F20261218T160000&details=a%26b&location=Room%201";
    const res = await fetch(`${backend.url}/calendar/u/0/r/eventedit?${query}`);
    assert.deepEqual(await res.json(), {
      query: {
        text: "Team sync (weekly)",
        dates: "20261218T150000/20261218T160000",
        details: "a&b",
        location: "Room 1",
      },
    });
  });
});

/** Width, height and the RGBA of the middle pixel of a PNG written by the stand-in. */
function readPng(png: Buffer) {
  assert.deepEqual([...png.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  const width = png.readUInt32BE(16);
  const height = png.readUInt32BE(20);
  const idatAt = png.indexOf("IDAT");
  const rows = inflateSync(png.subarray(idatAt + 4, idatAt + 4 + png.readUInt32BE(idatAt - 4)));
  const stride = width * 4 + 1;
  const mid = (height >> 1) * stride + 1 + (width >> 1) * 4;
  return { width, height, middle: [...rows.subarray(mid, mid + 4)], corner: [...rows.subarray(1, 5)] };
}

describe("emoji images", () => {
  const image = (style: string, file: string) =>
    fetch(`${backend.url}/emoji/emoji-datasource-apple/14.0.0/img/${style}/64/${file}`);

  it("draws a 64 × 64 picture for a valid code, opaque in the middle and clear in the corner", async () => {
    const res = await image("apple", "1f469-200d-1f4bc.png");
    assert.equal(res.status, 200);
    assert.equal(res.headers.get("content-type"), "image/png");
    const png = readPng(Buffer.from(await res.arrayBuffer()));
    assert.equal(png.width, 64);
    assert.equal(png.height, 64);
    assert.equal(png.middle[3], 255);
    assert.equal(png.corner[3], 0);
  });

  it("draws different codes differently and the same code the same way", async () => {
    const bytes = async (file: string) => Buffer.from(await (await image("apple", file)).arrayBuffer());
    assert.notDeepEqual(await bytes("1f47e.png"), await bytes("1f600.png"));
    assert.deepEqual(await bytes("1f47e.png"), await bytes("1f47e.png"));
  });

  const refused = ["gpt-bot.png", "1F47E.png", "110000.png", "1f47e.gif", "1f47e", "..%2F..%2Fetc.png", "-1f47e.png"];
  for (const file of refused) {
    it(`answers ${file} with 404`, async () => {
      assert.equal((await image("apple", file)).status, 404);
    });
  }
});
