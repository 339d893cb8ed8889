import { describe, expect, it } from "vitest";
import type { Message, Session } from "../records";
import { PLACEHOLDER_TEXT, stoppedReply } from "../reply/reply-states";
import { fingerprint, NO_DELETIONS, recordChange, type Deletions } from "./session-deletions";
import { reconcileSessionState, type CopyHolds } from "./session-merge";

// Sessions written as "id:message,message" and messages as "id=content".
function msg(spec: string): Message {
  const [id, content = id] = spec.split("=");
  return { id, time: "", role: "user", content };
}
function ses(spec: string): Session {
  const [id, list = ""] = spec.split(":");
  return { id, topic: id, messages: list ? list.split(",").map(msg) : [] } as unknown as Session;
}
const NOW = 1_750_000_000_000;
// Deletions written as "-b" (session b, as it was written in `held`) and "-a/2" (message 2 of a).
function deleted(specs: string[], held: Session[] = []): Deletions {
  const out: Deletions = { sessions: {}, messages: {} };
  for (const spec of specs) {
    const [sessionId, messageId] = spec.slice(1).split("/");
    if (messageId) out.messages[sessionId] = { ...out.messages[sessionId], [messageId]: { at: NOW - 1000 } };
    else out.sessions[sessionId] = { at: NOW - 1000, seen: held.filter((s) => s.id === sessionId).map(fingerprint) };
  }
  return out;
}
// A document: its sessions, then the deletions it records.
function state(specs: string[], activeSessionIndex = 0, held: string[] = []) {
  const sessions = specs.filter((x) => !x.startsWith("-")).map(ses);
  const deletions = specs.some((x) => x.startsWith("-"))
    ? deleted(
        specs.filter((x) => x.startsWith("-")),
        held.map(ses),
      )
    : NO_DELETIONS;
  return { sessions, activeSessionIndex, lastUpdateTime: 0, deletions };
}
const show = (sessions: unknown) =>
  (sessions as Session[]).map(
    (s) => `${s.id}:${s.messages.map((m) => (m.content === m.id ? m.id : `${m.id}=${m.content}`)).join(",")}`,
  );
const merge = (
  base: ReturnType<typeof state>,
  ours: ReturnType<typeof state>,
  theirs: ReturnType<typeof state>,
  holds?: CopyHolds,
) => reconcileSessionState(base, ours, theirs, holds, NOW);

describe("merging another copy's chat-store", () => {
  // base, ours, theirs -> merged, and whether the merge holds more than theirs (so it is written
  // back). A deletion "-b" was made of b as it stands in the base.
  it.each<[string, string[], string[], string[], string[], boolean]>([
    ["their new session is taken", ["a:1"], ["a:1"], ["a:1", "b:2"], ["a:1", "b:2"], false],
    ["both new sessions stay", ["a:1"], ["a:1", "c:3"], ["a:1", "b:2"], ["a:1", "b:2", "c:3"], true],
    ["a session they deleted goes", ["a:1", "b:2"], ["a:1", "b:2"], ["a:1", "-b"], ["a:1"], false],
    // Written by a copy that had not yet seen b: b is not theirs to remove.
    [
      "a session missing from theirs without a recorded deletion stays",
      ["a:1", "b:2"],
      ["a:1", "b:2"],
      ["a:1"],
      ["a:1", "b:2"],
      true,
    ],
    [
      "a session they deleted stays while we added to it",
      ["a:1", "b:2"],
      ["a:1", "b:2,3"],
      ["a:1", "-b"],
      ["a:1", "b:2,3"],
      true,
    ],
    ["a session we deleted stays deleted", ["a:1", "b:2"], ["a:1", "-b"], ["a:1", "b:2"], ["a:1"], true],
    [
      "a session we deleted comes back when they added to it",
      ["a:1", "b:2"],
      ["a:1", "-b"],
      ["a:1", "b:2,4"],
      ["a:1", "b:2,4"],
      true,
    ],
    [
      "messages both added to one session all stay, each after its neighbour",
      ["a:1"],
      ["a:1,2"],
      ["a:1,3"],
      ["a:1,2,3"],
      true,
    ],
    ["messages both added to one session stay in one order", ["a:1"], ["a:1,3"], ["a:1,2"], ["a:1,2,3"], true],
    ["a message they changed is theirs", ["a:1=old"], ["a:1=old"], ["a:1=new"], ["a:1=new"], false],
    ["a message we changed is ours", ["a:1=old"], ["a:1=ours"], ["a:1=old"], ["a:1=ours"], true],
    ["a message they deleted goes", ["a:1,2"], ["a:1,2"], ["a:1", "-a/2"], ["a:1"], false],
    // We sent 2 and wrote it; they wrote before they saw it.
    ["a message missing from theirs without a recorded deletion stays", ["a:1,2"], ["a:1,2"], ["a:1"], ["a:1,2"], true],
    ["a message we deleted stays deleted", ["a:1,2"], ["a:1", "-a/2"], ["a:1,2"], ["a:1"], true],
    [
      "their conversation replaced by seeds, with our message sent meanwhile",
      ["a:1,2"],
      ["a:1,2,9"],
      ["a:s", "-a/1", "-a/2"],
      ["a:s,9"],
      true,
    ],
    ["the list's order is theirs", ["a:1", "b:2"], ["a:1", "b:2"], ["b:2", "a:1"], ["b:2", "a:1"], false],
    ["the list's order is ours when only we moved a session", ["a", "b"], ["b", "a"], ["a", "b"], ["b:", "a:"], true],
  ])("%s", (_label, base, ours, theirs, merged, differs) => {
    const result = merge(state(base), state(ours, 0, base), state(theirs, 0, base));
    expect(show(result.state.sessions)).toEqual(merged);
    expect(result.differs).toBe(differs);
  });

  // Each copy wrote before it had seen the other's write, then takes that write in; then each takes
  // in what the other wrote back. Both must come to one list: neither keeps an order of its own.
  it.each<[string, string[], string[], string[]]>([
    ["both added a session", ["a:1"], ["a:1", "x:"], ["a:1", "y:"]],
    ["both added sessions, one of them two", ["a:1"], ["a:1", "x:", "z:"], ["a:1", "y:"]],
    ["both added a message to one session", ["a:1"], ["a:1,2"], ["a:1,3"]],
    ["one moved a session, the other added one", ["a", "b"], ["b", "a"], ["a", "b", "y"]],
    ["both moved sessions, each another way", ["a", "b", "c"], ["b", "a", "c"], ["a", "c", "b"]],
    ["one deleted a message, the other added one after it", ["a:1,2"], ["a:1", "-a/2"], ["a:1,2,3"]],
  ])("two copies that wrote at once come to one list: %s", (_label, base, first, second) => {
    const [b, one, two] = [state(base), state(first, 0, base), state(second, 0, base)];
    const oneTookIn = merge(b, one, two);
    const twoTookIn = merge(b, two, one);
    expect(show(oneTookIn.state.sessions)).toEqual(show(twoTookIn.state.sessions));
    // What either wrote back (it held more than the other's write), the other takes in as it
    // stands, and writes nothing more.
    type Doc = ReturnType<typeof state>;
    for (const [wrote, took, own] of [
      [twoTookIn, oneTookIn, one],
      [oneTookIn, twoTookIn, two],
    ] as const) {
      if (!wrote.differs) continue;
      const then = merge(own, took.state as Doc, wrote.state as Doc);
      expect(show(then.state.sessions)).toEqual(show(wrote.state.sessions));
      expect(then.differs).toBe(false);
    }
  });

  // Both started on empty storage at once, and each made its first session ("f", "g").
  it.each<[string, string[], string[], string | null]>([
    ["both empty: the lower id stays in both", ["g:"], ["f:"], "f:"],
    ["one already written in: both stay", ["g:1"], ["f:"], null],
    ["the other copy holds more than its first: both stay", ["g:"], ["f:", "h:"], null],
  ])("two copies that started on empty storage at once, %s", (_label, first, second, kept) => {
    const [one, two] = [state(first), state(second)];
    const holds = (doc: ReturnType<typeof state>): CopyHolds => ({
      running: new Set(),
      stoppedAtLoad: new Map(),
      firstSession: doc.sessions[0].id,
    });
    const oneTookIn = merge(state([]), one, two, holds(one));
    const twoTookIn = merge(state([]), two, one, holds(two));
    const both = kept ? [kept] : show([...one.sessions, ...two.sessions]).sort();
    expect(show(oneTookIn.state.sessions).sort()).toEqual(both);
    expect(show(twoTookIn.state.sessions).sort()).toEqual(both);
  });

  it("keeps a session it did not make at its start, though it and theirs are both empty", () => {
    const result = merge(state([]), state(["g:"]), state(["f:"]));
    expect(show(result.state.sessions)).toEqual(["f:", "g:"]);
  });

  it("carries every deletion of both documents, and writes back one theirs lacks", () => {
    const ours = state(["a:1", "-b", "-a/2"], 0, ["b:7"]);
    const theirs = state(["a:1", "-c"], 0, ["c:8"]);
    const result = merge(state(["a:1"]), ours, theirs);
    const deletions = result.state.deletions as Deletions;
    expect(Object.keys(deletions.sessions).sort()).toEqual(["b", "c"]);
    expect(Object.keys(deletions.messages.a)).toEqual(["2"]);
    expect(result.differs).toBe(true);
    expect(merge(state(["a:1"]), theirs, theirs).differs).toBe(false);
  });

  it("records a deleted session that comes back, so the deleting copy takes it back too", () => {
    const result = merge(state(["a:1", "b:2"]), state(["a:1", "b:2,3"]), state(["a:1", "-b"], 0, ["b:2"]));
    const entry = (result.state.deletions as Deletions).sessions.b;
    expect(entry.back).toBeGreaterThan(entry.at);
    // The deleting copy, merging that document, keeps the session.
    const back = merge(state(["a:1"]), state(["a:1", "-b"], 0, ["b:2"]), {
      ...result.state,
      sessions: result.state.sessions,
    } as ReturnType<typeof state>);
    expect(show(back.state.sessions)).toEqual(["a:1", "b:2,3"]);
  });

  it("merges one message member by member when both changed it: our streamed text, their Delete", () => {
    const base = { ...msg("r=half"), role: "assistant", streaming: true } as Message;
    const ours = { ...base, content: "half and more" };
    const theirs = { ...base, deleted: true };
    const at = (m: Message) => ({ ...state([]), sessions: [{ ...ses("a"), messages: [m] }] });
    const result = merge(at(base), at(ours), at(theirs));
    expect((result.state.sessions as Session[])[0].messages[0]).toEqual({
      ...base,
      content: "half and more",
      deleted: true,
    });
    expect(result.differs).toBe(true);
  });

  it("never takes a reply back to a version the other copy wrote before it had seen the rest", () => {
    const reply = (content: string, streaming: boolean) =>
      ({ id: "r", time: "", role: "assistant", content, streaming }) as Message;
    const at = (m: Message) => ({ ...state([]), sessions: [{ ...ses("a"), messages: [m] }] });
    const finished = reply("the whole answer", false);
    // We wrote the end; their document still holds a streamed piece of it.
    const result = merge(at(finished), at(finished), at(reply("the whole", true)));
    expect((result.state.sessions as Session[])[0].messages[0]).toEqual(finished);
    expect(result.differs).toBe(true);
    // Their later piece is taken over our earlier one.
    const later = merge(at(reply("the", true)), at(reply("the", true)), at(reply("the whole", true)));
    expect((later.state.sessions as Session[])[0].messages[0].content).toBe("the whole");
    // Nor back to its placeholder, before its first piece.
    const placeholder = { id: "r", time: "", role: "assistant", content: PLACEHOLDER_TEXT } as Message;
    const begun = merge(at(reply("the", true)), at(reply("the", true)), at(placeholder));
    expect((begun.state.sessions as Session[])[0].messages[0]).toEqual(reply("the", true));
    expect(begun.differs).toBe(true);
  });

  it("keeps this copy's active session by id, and its own objects where nothing changed", () => {
    const a = ses("a:1");
    const b = ses("b:2");
    const doc = (sessions: Session[], active: number) => ({ ...state([]), sessions, activeSessionIndex: active });
    const result = merge(doc([a, b], 1), doc([a, b], 1), doc([ses("n:9"), ses("a:1"), ses("b:2")], 0));
    const sessions = result.state.sessions as Session[];
    expect(sessions.map((s) => s.id)).toEqual(["n", "a", "b"]);
    expect(result.state.activeSessionIndex).toBe(2);
    expect(sessions[1]).toBe(a);
    expect(result.differs).toBe(false);
  });

  it("moves the active index onto a neighbour when they deleted the active session", () => {
    const result = merge(state(["a", "b", "c"], 2), state(["a", "b", "c"], 2), state(["a", "b", "-c"], 0, ["c"]));
    expect(result.state.activeSessionIndex).toBe(1);
  });
});

describe("merging a reply that one copy runs and another stopped when it loaded", () => {
  const reply = (content: string, streaming: boolean, more: Partial<Message> = {}) =>
    ({ id: "r", time: "", role: "assistant", content, streaming, ...more }) as Message;
  const loaded = reply("Half", true);
  const stop = stoppedReply(loaded);
  const later = reply("Half and more", true);
  const finished = reply("Half and more, all of it", false);
  const deleted = (m: Message) => ({ ...m, deleted: true });
  const doc = (m: Message) => ({ ...state([]), sessions: [{ ...ses("a:q"), messages: [msg("q"), m] }] });
  const running: CopyHolds = { running: new Set(["r"]), stoppedAtLoad: new Map() };
  const stoppedHere: CopyHolds = { running: new Set(), stoppedAtLoad: new Map([["r", stop]]) };

  // holds, base, ours, theirs -> the reply merged, and whether it is written back
  it.each<[string, CopyHolds, Message, Message, Message, Message, boolean]>([
    ["the running copy keeps its text over their stop", running, loaded, later, stop, later, true],
    [
      "the running copy keeps its text over their stop when it got nothing new since",
      running,
      loaded,
      loaded,
      stop,
      loaded,
      true,
    ],
    ["the running copy writes its end over their stop", running, later, finished, stop, finished, true],
    [
      "the running copy takes their Delete with its own text",
      running,
      loaded,
      later,
      deleted(loaded),
      deleted(later),
      true,
    ],
    [
      "the running copy has nothing to write back when they hold its version",
      running,
      loaded,
      later,
      later,
      later,
      false,
    ],
    ["a stop at load gives way to their later version", stoppedHere, stop, stop, later, later, false],
    [
      "a stop at load gives way to their later version that came before it was written",
      stoppedHere,
      loaded,
      stop,
      later,
      later,
      false,
    ],
    ["a stop at load gives way to their finished reply", stoppedHere, loaded, stop, finished, finished, false],
    [
      "a stop at load gives way to the running copy writing back what was loaded",
      stoppedHere,
      stop,
      stop,
      loaded,
      loaded,
      false,
    ],
    [
      "a stop at load stays, and is written, over the document it was made from",
      stoppedHere,
      loaded,
      stop,
      loaded,
      stop,
      true,
    ],
    [
      "a stop at load deleted here takes their text and keeps the Delete",
      stoppedHere,
      stop,
      deleted(stop),
      later,
      deleted(later),
      true,
    ],
    [
      "a stop at load that then took their version is merged as usual",
      stoppedHere,
      later,
      later,
      finished,
      finished,
      false,
    ],
    [
      "without holds, a reply both changed keeps this copy's text",
      { running: new Set(), stoppedAtLoad: new Map() },
      loaded,
      stop,
      later,
      stop,
      true,
    ],
  ])("%s", (_label, holds, base, ours, theirs, merged, differs) => {
    const result = merge(doc(base), doc(ours), doc(theirs), holds);
    expect((result.state.sessions as Session[])[0].messages).toEqual([msg("q"), merged]);
    expect(result.differs).toBe(differs);
  });

  it("drops a stopped reply the other copy deleted with its session, and keeps the running copy's own sessions", () => {
    const other = ses("b:x");
    const stopped = doc(stop).sessions[0];
    const both = { ...state([]), sessions: [stopped, other] };
    const theirs = {
      ...state([]),
      sessions: [other],
      deletions: { sessions: { a: { at: NOW - 1, seen: [fingerprint(stopped)] } }, messages: {} },
    };
    const result = merge(both, both, theirs, stoppedHere);
    expect(show(result.state.sessions)).toEqual(["b:x"]);
    expect(result.differs).toBe(false);
  });
});

describe("a session deleted in one copy while another copy streams a reply into it", () => {
  const question = msg("q");
  const reply = (content: string, more: Partial<Message> = {}) =>
    ({ id: "r", time: "", role: "assistant", content, ...more }) as Message;
  const withB = (...messages: Message[]) => [ses("a:1"), { ...ses("b"), messages }];
  const doc = (sessions: Session[], deletions: Deletions = NO_DELETIONS) => ({ ...state([]), sessions, deletions });
  const running: CopyHolds = { running: new Set(["r"]), stoppedAtLoad: new Map() };

  // The reply as the deleting copy held it, the streaming copy's later version of session b, and
  // whether the deletion holds against it.
  it.each<[string, Message, Message[], boolean]>([
    [
      "a later piece",
      reply("Half", { streaming: true }),
      [question, reply("Half and more", { streaming: true })],
      true,
    ],
    ["its first piece", reply(PLACEHOLDER_TEXT), [question, reply("First", { streaming: true })], true],
    ["its end", reply("Half", { streaming: true }), [question, reply("Half and more.", { streaming: false })], true],
    [
      "its failure",
      reply("Half", { streaming: true }),
      [question, reply("Half, failed", { streaming: false, isError: true })],
      true,
    ],
    [
      "a question asked after it",
      reply("Half", { streaming: true }),
      [question, reply("Half", { streaming: true }), msg("q2")],
      false,
    ],
    [
      "a Delete of the reply",
      reply("Half", { streaming: true }),
      [question, reply("Half", { streaming: true, deleted: true })],
      false,
    ],
  ])("a deletion meeting %s holds only against what the reply itself wrote", (_label, held, later, holds) => {
    const before = withB(question, held);
    const deletions = recordChange(before, [ses("a:1")], NO_DELETIONS, NOW - 1000);
    const deleted = doc([ses("a:1")], deletions);
    const streamed = doc(withB(...later));
    const kept = holds ? ["a:1"] : show(withB(...later));
    // The streaming copy takes the deletion in; the deleting copy takes in what the streaming
    // copy wrote before it had seen the deletion.
    const inStreaming = merge(doc(before), streamed, deleted, running);
    const inDeleting = merge(deleted, deleted, streamed);
    expect(show(inStreaming.state.sessions)).toEqual(kept);
    expect(show(inDeleting.state.sessions)).toEqual(kept);
    expect(inStreaming.differs).toBe(!holds);
    expect(inDeleting.differs).toBe(true);
  });
});
