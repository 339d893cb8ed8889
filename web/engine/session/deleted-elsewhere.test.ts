// A conversation deleted in one open copy of the page while the other copy streams a reply into
// it: the deletion holds, the reply runs out as in one copy, and an undo in the deleting copy
// brings the conversation back with the reply as it ended.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { messages, putSessions, resetSessionStore, session } from "../../test/session-fixtures";
import type { Message, Session } from "../records";
import { requestBotReply } from "../reply/request-bot-reply";
import type { ChatRequestOptions } from "../service/ai-client";
import { serviceClient } from "../service/client";
import { flushPendingWrites } from "../stored/write-pace";
import { recordChange, type Deletions } from "./session-deletions";
import { onSessionEvent, type SessionEvent } from "./session-events";
import { StreamingControllers } from "./reply-controllers";
import { getCurrentSession } from "./session-reads";
import { deleteSession } from "./session-lifecycle";
import { RAN_ELSEWHERE_MESSAGE, UNDO_HOLD_MS, useSessionStore } from "./session-state";

type Doc = { state: { sessions: Session[]; deletions?: Deletions } & Record<string, unknown>; version: number };

const storedDoc = () => JSON.parse(localStorage.getItem("chat-store")!) as Doc;
const storedIds = () => storedDoc().state.sessions.map((s) => s.id);
const shownIds = () => useSessionStore.getState().sessions.map((s) => s.id);

function announce(doc: Doc): void {
  const text = JSON.stringify(doc);
  localStorage.setItem("chat-store", text);
  window.dispatchEvent(new StorageEvent("storage", { key: "chat-store", newValue: text, storageArea: localStorage }));
}

// What the other copy writes when it deletes the session with that id from the document as stored
// now, and when its undo puts that version back.
function deletedElsewhere(id: string): { deleted: Doc; restored: (at: number) => Doc } {
  const doc = storedDoc();
  const before = doc.state.sessions;
  const after = before.filter((s) => s.id !== id);
  const deletions = recordChange(before, after, doc.state.deletions ?? { sessions: {}, messages: {} }, Date.now());
  const deleted = { ...doc, state: { ...doc.state, sessions: after, deletions } };
  const restored = (at: number) => ({
    ...doc,
    state: { ...doc.state, sessions: before, deletions: recordChange(after, before, deletions, at) },
  });
  return { deleted, restored };
}

let call: ChatRequestOptions;
const offers: Extract<SessionEvent, { kind: "undo-offered" }>[] = [];
onSessionEvent((event) => {
  if (event.kind === "undo-offered") offers.push(event);
});

beforeEach(() => {
  vi.useFakeTimers();
  resetSessionStore();
  offers.length = 0;
  vi.spyOn(serviceClient.llm, "send").mockImplementation(
    (o) =>
      new Promise<void>(() => {
        call = o;
        o.onController?.(new AbortController());
      }),
  );
  vi.spyOn(console, "error").mockImplementation(() => {});
});

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe("a conversation deleted in another copy while this copy streams its reply", () => {
  async function streaming() {
    const [a, b] = [session({ messages: messages(1) }), session({ messages: messages(1) })];
    putSessions([a, b], 1);
    void requestBotReply(getCurrentSession()!);
    let text = "";
    const piece = async (n: number) => {
      await vi.advanceTimersByTimeAsync(600);
      text += `p${n} `;
      call.onUpdate?.(text, `p${n} `);
    };
    await piece(1);
    // Written, so the other copy shows the reply coming in when it deletes the conversation.
    flushPendingWrites();
    expect(storedDoc().state.sessions[1].messages.at(-1)).toMatchObject({ content: "p1 ", streaming: true });
    return { a, b, piece, text: () => text };
  }

  it("stays deleted while the reply goes on and ends, and the reply's writes go nowhere", async () => {
    const { a, b, piece, text } = await streaming();
    const other = deletedElsewhere(b.id);
    // A piece came in here after what the other copy had seen.
    await piece(2);
    announce(other.deleted);
    expect(shownIds()).toEqual([a.id]);
    for (let n = 3; n <= 5; n++) await piece(n);
    call.onFinish(text());
    await vi.advanceTimersByTimeAsync(UNDO_HOLD_MS * 2);
    expect(shownIds()).toEqual([a.id]);
    expect(storedIds()).toEqual([a.id]);
    expect(StreamingControllers.running()).toEqual({});
  });

  it("comes back with the reply as it ended here when the other copy's undo puts it back", async () => {
    const { b, piece, text } = await streaming();
    const other = deletedElsewhere(b.id);
    await piece(2);
    announce(other.deleted);
    for (let n = 3; n <= 5; n++) await piece(n);
    call.onFinish(text());
    // The other copy's undo puts back the version it had deleted, the reply's first piece in it.
    announce(other.restored(Date.now()));
    const reply = (sessions: Session[]) => sessions.find((s) => s.id === b.id)?.messages.at(-1);
    const whole = { role: "assistant", content: "p1 p2 p3 p4 p5 ", streaming: false };
    expect(reply(useSessionStore.getState().sessions)).toMatchObject(whole);
    expect(reply(storedDoc().state.sessions)).toMatchObject(whole);
  });
});

describe("an undo here of a conversation whose reply came in in another copy", () => {
  const streamingReply = (content: string): Message => ({
    id: "r1",
    time: "",
    role: "assistant",
    content,
    streaming: true,
  });

  it("stops the reply that no request here fills, and takes the other copy's later version over the stop", () => {
    const a = session({ messages: messages(1) });
    const b = session({ messages: [...messages(1), streamingReply("Half")] });
    putSessions([a, b], 0);
    deleteSession(1);
    offers.at(-1)!.undo();
    const back = () =>
      useSessionStore
        .getState()
        .sessions.find((s) => s.id === b.id)!
        .messages.at(-1)!;
    expect(back()).toMatchObject({ streaming: false, content: expect.stringContaining(RAN_ELSEWHERE_MESSAGE) });
    // The copy that ran it writes its end.
    const doc = storedDoc();
    const finished = { ...streamingReply("Half and all of it"), streaming: false };
    announce({
      ...doc,
      state: {
        ...doc.state,
        sessions: doc.state.sessions.map((s) =>
          s.id === b.id ? { ...s, messages: [...s.messages.slice(0, -1), finished] } : s,
        ),
      },
    });
    expect(back()).toEqual(finished);
  });
});
