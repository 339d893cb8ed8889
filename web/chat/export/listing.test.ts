import { describe, expect, it } from "vitest";
import { latestIds, listedMessages, rangePositions, selectedMessages, type PickableMessage } from "./listing";

const ok = (id: string): PickableMessage => ({ id, content: `text ${id}` });

describe("listedMessages", () => {
  const cases: { name: string; messages: PickableMessage[]; listed: string[] }[] = [
    { name: "all finished", messages: [ok("a"), ok("b"), ok("c")], listed: ["a", "b", "c"] },
    {
      name: "a failed last answer drops it and its question",
      messages: [ok("a"), ok("b"), ok("q"), { id: "e", content: "boom", isError: true }],
      listed: ["a", "b"],
    },
    {
      name: "a streaming answer drops it and its question",
      messages: [ok("a"), ok("q"), { id: "s", content: "partial", streaming: true }],
      listed: ["a"],
    },
    {
      name: "empty content and missing ids are never listed, and hide the message before",
      messages: [ok("a"), { id: "empty", content: "" }, ok("b"), ok("c"), { content: "no id" }],
      listed: ["b"],
    },
    { name: "the last message needs no follower", messages: [ok("only")], listed: ["only"] },
    { name: "an empty session lists nothing", messages: [], listed: [] },
  ];
  it.each(cases)("$name", ({ messages, listed }) => {
    expect(listedMessages(messages).map((m) => m.id)).toEqual(listed);
  });
});

describe("selection helpers", () => {
  it("exports selected messages in session order, not selection order", () => {
    const msgs = [ok("a"), ok("b"), ok("c")];
    expect(selectedMessages(msgs, new Set(["c", "a"])).map((m) => m.id)).toEqual(["a", "c"]);
  });

  it.each([
    [3, ["m0", "m1", "m2"]],
    [10, ["m6", "m7", "m8", "m9"]],
  ])("latest of %i listed messages", (n, ids) => {
    const listed = Array.from({ length: n }, (_, i) => ok(`m${i}`));
    expect(latestIds(listed)).toEqual(ids);
  });

  it.each([
    [2, 6, [2, 3, 4, 5, 6]],
    [6, 2, [2, 3, 4, 5, 6]],
    [4, 4, [4]],
  ])("range from %i to %i", (a, b, expected) => {
    expect(rangePositions(a, b)).toEqual(expected);
  });
});
