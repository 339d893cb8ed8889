import { beforeEach, describe, expect, it, vi } from "vitest";
import type { ChatRequestOptions } from "../../engine/service/ai-client";

const sent: ChatRequestOptions[] = [];
vi.mock("../../engine/service/client", () => ({
  serviceClient: { llm: { send: (o: ChatRequestOptions) => (sent.push(o), Promise.resolve()) } },
}));

import { getDefaultTopic } from "../../engine/records";
import { useSessionStore } from "../../engine/session/session-state";
import { messages, putSessions, session } from "../../test/session-fixtures";
import { generateSessionTitle } from "./session-title";

const long = "a question with enough words in it to pass the estimate of fifty tokens easily";
const fresh = (id: string) =>
  session({
    id,
    topic: getDefaultTopic(),
    messages: messages(3, () => ({ content: long })),
    lastUpdate: Date.now() - 1000,
  });
const topicOf = (i: number) => useSessionStore.getState().sessions[i].topic;

beforeEach(() => {
  sent.length = 0;
});

describe("generateSessionTitle", () => {
  it.each([
    ["Trip to the coast.", "Trip to the coast"],
    ["", "New Conversation"],
    ["Trip plan\n", "Trip plan"],
    ["Trip\r\nplan\tfor  May.\n\n", "Trip plan for May"],
    ["a\u0000b", "a b"],
    ["\n\n", "New Conversation"],
  ])("a reply of %j sets the title %j", (reply, title) => {
    const s = fresh("s1");
    putSessions([s]);
    generateSessionTitle(s, { current: false });
    expect(sent).toHaveLength(1);
    expect(sent[0].config).toEqual({ stream: false });
    expect(sent[0].messages.at(-1)?.content).toMatch(/title/);
    expect(sent[0].messages).toHaveLength(4);
    sent[0].onFinish(reply);
    expect(topicOf(0)).toBe(title);
  });

  it("asks once per row and one request at a time; a waiting row asks when the request ends", () => {
    const logged = vi.spyOn(console, "error").mockImplementation(() => {});
    const a = fresh("a");
    const b = fresh("b");
    putSessions([a, b]);
    const askedA = { current: false };
    const askedB = { current: false };
    generateSessionTitle(a, askedA);
    generateSessionTitle(b, askedB);
    expect(sent).toHaveLength(1);
    sent[0].onError?.(new Error("down"));
    expect(logged).toHaveBeenCalledWith("[Session Title Generation]", expect.any(Error));
    // b asks without a change of its own; a does not ask again
    expect(sent).toHaveLength(2);
    expect(sent[1].messages[0]).toBe(useSessionStore.getState().sessions[1].messages[0]);
    generateSessionTitle(a, askedA);
    generateSessionTitle(b, askedB);
    expect(sent).toHaveLength(2);
    sent[1].onFinish("Title of b");
    expect([topicOf(0), topicOf(1)]).toEqual([getDefaultTopic(), "Title of b"]);
  });

  it("gives each title to the session that asked, whichever session is active", () => {
    const inactive = fresh("inactive");
    const active = fresh("active");
    putSessions([inactive, active]);
    useSessionStore.setState({ activeSessionIndex: 1 });
    generateSessionTitle(inactive, { current: false });
    generateSessionTitle(active, { current: false });
    expect(sent).toHaveLength(1);
    sent[0].onFinish("Inactive title");
    expect([topicOf(0), topicOf(1)]).toEqual(["Inactive title", getDefaultTopic()]);
    // the active session's row was waiting: it asks now and gets its own title
    expect(sent).toHaveLength(2);
    useSessionStore.setState({ activeSessionIndex: 0 });
    sent[1].onFinish("Active title.");
    expect([topicOf(0), topicOf(1)]).toEqual(["Inactive title", "Active title"]);
  });

  it("drops a title whose session was deleted meanwhile", () => {
    const a = fresh("a");
    putSessions([a, session({ id: "other", topic: "Other" })]);
    generateSessionTitle(a, { current: false });
    useSessionStore.setState({ sessions: [useSessionStore.getState().sessions[1]], activeSessionIndex: 0 });
    sent[0].onFinish("Late title");
    expect(topicOf(0)).toBe("Other");
  });

  it("never asks for a session five minutes old or older", () => {
    const old = { ...fresh("old"), lastUpdate: Date.now() - 5 * 60 * 1000 };
    putSessions([old]);
    generateSessionTitle(old, { current: false });
    expect(sent).toHaveLength(0);
  });
});
