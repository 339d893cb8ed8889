import { beforeEach, describe, expect, it, vi } from "vitest";
import type { ChatRequestOptions } from "../../engine/service/ai-client";

const sent: ChatRequestOptions[] = [];
vi.mock("../../engine/service/client", () => ({
  serviceClient: { llm: { send: (o: ChatRequestOptions) => (sent.push(o), Promise.resolve()) } },
}));

import { getDefaultTopic } from "../../engine/records";
import { useSessionStore } from "../../engine/session/session-store";
import { messages, putSessions, resetSessionStore, session } from "../../engine/testing/session-fixtures";
import { generateSessionTitle, resetTitleRequests } from "./session-title";

const long = "a question with enough words in it to pass the estimate of fifty tokens easily";
const fresh = (id: string) =>
  session({ id, topic: getDefaultTopic(), messages: messages(3, () => ({ content: long })), lastUpdate: Date.now() - 1000 });
const topicOf = (i: number) => useSessionStore.getState().sessions[i].topic;

beforeEach(() => {
  sent.length = 0;
  resetTitleRequests();
  resetSessionStore();
});

describe("generateSessionTitle", () => {
  it.each([
    ["Trip to the coast.", "Trip to the coast"],
    ["", "New Conversation"],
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

  it("asks once per row and one request at a time for the whole list", () => {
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
    generateSessionTitle(a, askedA);
    expect(sent).toHaveLength(1);
    generateSessionTitle(b, askedB);
    expect(sent).toHaveLength(2);
    expect(logged).toHaveBeenCalledWith("[Session Title Generation]", expect.any(Error));
  });

  it("drops a title that arrives after another session became active", () => {
    const a = fresh("a");
    putSessions([a, session({ id: "other", topic: "Other" })]);
    generateSessionTitle(a, { current: false });
    useSessionStore.setState({ activeSessionIndex: 1 });
    sent[0].onFinish("Late title");
    expect([topicOf(0), topicOf(1)]).toEqual([getDefaultTopic(), "Other"]);
  });

  it("never asks for a session five minutes old or older", () => {
    const old = { ...fresh("old"), lastUpdate: Date.now() - 5 * 60 * 1000 };
    putSessions([old]);
    generateSessionTitle(old, { current: false });
    expect(sent).toHaveLength(0);
  });
});
