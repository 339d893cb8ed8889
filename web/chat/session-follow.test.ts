import { act } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { useSessionStore } from "../engine/session/session-state";
import { appendMessage } from "../engine/session/session-writes";
import { activateMode, deleteSession, resetSession } from "../engine/session/session-lifecycle";
import { newMessage } from "../engine/records";
import { messages, putSessions, session } from "../test/session-fixtures";
import { USER_INPUT_ID } from "./chat-input/focus";
import { CHAT_SCROLL_ID, followSessionEvents } from "./session-follow";

const toasts = () => [...document.querySelectorAll("[role=status]")].map((t) => t.textContent);
const flush = () => act(async () => {});

// A chat list taller than its box, scrolled to its top.
function chatList(): HTMLElement {
  const list = document.createElement("div");
  list.id = CHAT_SCROLL_ID;
  Object.defineProperty(list, "scrollHeight", { value: 900 });
  document.body.appendChild(list);
  return list;
}

let stop: () => void;
beforeEach(() => {
  stop = followSessionEvents();
  vi.spyOn(window, "requestAnimationFrame").mockImplementation((run) => (run(0), 0));
});
afterEach(() => {
  stop();
  vi.restoreAllMocks();
  document.body.innerHTML = "";
});

describe("what the page does after a session operation", () => {
  it("gives the input the focus when a mode starts", () => {
    putSessions([session()]);
    document.body.innerHTML = `<textarea id="${USER_INPUT_ID}"></textarea><button id="elsewhere"></button>`;
    document.getElementById("elsewhere")!.focus();
    activateMode({ id: "plain" });
    expect(document.activeElement?.id).toBe(USER_INPUT_ID);
  });

  it.each([
    [false, 900],
    [true, 0],
  ])("brings the chat list's end into view on a new message unless the user scrolled away (%s)", (scrolled, top) => {
    putSessions([session({ hasUserScrolled: scrolled })]);
    const list = chatList();
    appendMessage(newMessage({ role: "user", content: "new" }));
    expect(list.scrollTop).toBe(top);
  });

  it.each<[string, () => void, string]>([
    ["a deletion", () => deleteSession(0), "Chat Deleted"],
    ["a reset that replaced the conversation", () => resetSession(), "Reset Session"],
  ])("offers the undo of %s in a toast whose Revert acts", async (_label, operate, said) => {
    const seeds = [newMessage({ role: "system", content: "seed" })];
    const before = session({ id: "talk", messages: messages(4) }, { id: "seeding", context: seeds });
    putSessions([before, session()]);
    operate();
    await flush();
    expect(toasts()).toEqual([`${said}Revert`]);
    const revert = [...document.querySelectorAll("[role=status] button")].find(
      (b) => b.textContent === "Revert",
    ) as HTMLElement;
    act(() => revert.click());
    expect(useSessionStore.getState().sessions[0]).toMatchObject({ id: "talk", messages: before.messages });
  });

  it("does nothing once stopped", () => {
    stop();
    putSessions([session()]);
    const list = chatList();
    appendMessage(newMessage({ role: "user", content: "new" }));
    deleteSession(0);
    expect(list.scrollTop).toBe(0);
    expect(document.querySelectorAll("[role=status]")).toHaveLength(0);
  });
});
