import { describe, expect, it } from "vitest";
import { LineDecoder, parseStreamLine } from "./stream-lines";

describe("LineDecoder", () => {
  it("decodes a character split across chunks and holds the unfinished tail", () => {
    const bytes = new TextEncoder().encode('0:"😀"\n0:"ta');
    const d = new LineDecoder();
    expect(d.push(bytes.slice(0, 5))).toEqual([]);
    expect(d.push(bytes.slice(5))).toEqual(['0:"😀"']);
    expect(d.push(new TextEncoder().encode('il"'))).toEqual([]);
    expect(d.end()).toEqual(['0:"tail"']);
  });

  it("holds a line that comes in many chunks whole, and says how long it has grown", () => {
    const d = new LineDecoder();
    const encode = (text: string) => new TextEncoder().encode(text);
    expect(d.push(encode('0:"ab'))).toEqual([]);
    expect(d.push(encode("cd"))).toEqual([]);
    expect(d.pending).toBe(7);
    expect(d.push(encode('e"\n0:"f"\n0:"g'))).toEqual(['0:"abcde"', '0:"f"']);
    expect(d.pending).toBe(4);
    expect(d.end()).toEqual(['0:"g']);
    expect(d.pending).toBe(0);
  });
});

describe("parseStreamLine", () => {
  it.each([
    ['0:"a b"', { kind: "piece", text: "a b" }],
    ['0:"x"\r', { kind: "piece", text: "x" }],
    ["0:42", { kind: "bad" }],
    ["0:{", { kind: "bad" }],
    ['2:"x"', { kind: "skip" }],
    [" \t", { kind: "skip" }],
    ['f:{"messageId":"msg-1"}', { kind: "step-opened" }],
    ['e:{"finishReason":"stop","isContinued":false}\r', { kind: "step-closed" }],
    ['d:{"finishReason":"stop"}', { kind: "step-closed" }],
    // Only a whole line of the framing counts; anything else in its place carries nothing.
    ['e:{"finishRea', { kind: "skip" }],
    ['d:"stop"', { kind: "skip" }],
    ["f:[]", { kind: "skip" }],
  ])("%j", (line, parsed) => {
    expect(parseStreamLine(line)).toEqual(parsed);
  });
});
