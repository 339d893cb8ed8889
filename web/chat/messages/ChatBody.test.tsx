import { act, render } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { newMessage } from "../../engine/records";
import { appendMessage, getCurrentSession } from "../../engine/session/session-store";
import { messages, putSessions, resetSessionStore, session } from "../../engine/testing/session-fixtures";

// The rows are not what is looked at here: the scroller's layout is set by the test.
vi.mock("./Messages", () => ({ Messages: () => <div /> }));

import { ChatBody } from "./ChatBody";

// A resize observer whose callback runs when the test says: in a browser, after layout, which
// can come after the frame's scroll events.
let resized: () => void = () => {};
class ResizeObserverProbe {
  constructor(callback: () => void) {
    resized = callback;
  }
  observe() {}
  disconnect() {}
}

function layout(el: HTMLElement, box: { scrollTop: number; scrollHeight: number; clientHeight: number }) {
  Object.defineProperty(el, "scrollHeight", { get: () => box.scrollHeight });
  Object.defineProperty(el, "clientHeight", { get: () => box.clientHeight });
  Object.defineProperty(el, "scrollTop", {
    get: () => box.scrollTop,
    set: (v: number) => {
      box.scrollTop = Math.max(0, Math.min(v, box.scrollHeight - box.clientHeight));
    },
  });
}

describe("the chat's scroll area", () => {
  beforeEach(() => {
    vi.stubGlobal("ResizeObserver", ResizeObserverProbe);
    resetSessionStore();
    putSessions([session({ id: "s1", messages: messages(4), hasUserScrolled: false })]);
  });
  afterEach(() => vi.unstubAllGlobals());

  it("reads its own scroll to the end as the end when a message came in before the scroll's event", () => {
    const { container } = render(<ChatBody />);
    const el = container.querySelector<HTMLElement>("#chat-scroll")!;
    const box = { scrollTop: 0, scrollHeight: 800, clientHeight: 400 };
    layout(el, box);
    act(() => resized());
    // The page scrolls to the end; before that scroll's event, an answer whose code was loading
    // is appended, and the list grows before its resize callback has run.
    el.scrollTop = 800;
    act(() => appendMessage(newMessage({ role: "assistant", content: "late answer" })));
    box.scrollHeight = 1100;
    act(() => {
      el.dispatchEvent(new Event("scroll", { bubbles: true }));
    });
    expect(getCurrentSession()?.hasUserScrolled).toBe(false);
    // and the view follows the growth to the new end
    act(() => resized());
    expect(box.scrollTop).toBe(700);
  });

  it("takes a scroll away from the end for the user's", () => {
    const { container } = render(<ChatBody />);
    const el = container.querySelector<HTMLElement>("#chat-scroll")!;
    const box = { scrollTop: 400, scrollHeight: 800, clientHeight: 400 };
    layout(el, box);
    act(() => resized());
    el.scrollTop = 250;
    act(() => {
      el.dispatchEvent(new Event("scroll", { bubbles: true }));
    });
    expect(getCurrentSession()?.hasUserScrolled).toBe(true);
  });
});
