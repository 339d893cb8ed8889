import { act, render } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { newMessage } from "../../engine/records";
import { getCurrentSession } from "../../engine/session/session-reads";
import { appendMessage } from "../../engine/session/session-writes";
import { messages, putSessions, session } from "../../test/session-fixtures";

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

const ROW = 100;

/**
 * Lays the scroller out as a browser would: its content is `extra` pixels plus a row per message
 * of the session, and a scroll position past the end is brought back to it.
 */
function layout(el: HTMLElement, box: { scrollTop: number; extra: number; clientHeight: number }) {
  const height = () => box.extra + ROW * (getCurrentSession()?.messages.length ?? 0);
  Object.defineProperty(el, "scrollHeight", { get: height });
  Object.defineProperty(el, "clientHeight", { get: () => box.clientHeight });
  Object.defineProperty(el, "scrollTop", {
    get: () => box.scrollTop,
    set: (v: number) => {
      box.scrollTop = Math.max(0, Math.min(v, height() - box.clientHeight));
    },
  });
}

const scrolled = (el: HTMLElement) =>
  act(() => {
    el.dispatchEvent(new Event("scroll", { bubbles: true }));
  });

describe("the chat's scroll area", () => {
  beforeEach(() => {
    vi.stubGlobal("ResizeObserver", ResizeObserverProbe);
    putSessions([session({ id: "s1", messages: messages(4), hasUserScrolled: false })]);
  });
  afterEach(() => vi.unstubAllGlobals());

  // Four messages of 100 px in a view of 400 px, scrolled to the end.
  function atTheEnd() {
    const { container } = render(<ChatBody />);
    const el = container.querySelector<HTMLElement>("#chat-scroll")!;
    const box = { scrollTop: 400, extra: 400, clientHeight: 400 };
    layout(el, box);
    act(() => resized());
    return { el, box };
  }

  it("reads the event of a scroll to the end as the end when the list grew before its resize callback", () => {
    const { el, box } = atTheEnd();
    // a reply drawn taller after the scroll to its end
    box.extra += 300;
    scrolled(el);
    expect(getCurrentSession()?.hasUserScrolled).toBe(false);
    // and the view follows the growth to the new end
    act(() => resized());
    expect(box.scrollTop).toBe(700);
  });

  it("scrolls a message appended at the end into view before a scroll event from earlier comes", () => {
    const { el, box } = atTheEnd();
    // A reply drawn shorter brings the view back to the end; before that scroll's event comes,
    // a local answer is appended.
    box.extra -= 50;
    el.scrollTop = box.scrollTop;
    act(() => appendMessage(newMessage({ role: "assistant", content: "answer" })));
    scrolled(el);
    expect(getCurrentSession()?.hasUserScrolled).toBe(false);
    expect(box.scrollTop + box.clientHeight).toBe(el.scrollHeight);
  });

  it("takes a scroll away from the end for the user's", () => {
    const { el, box } = atTheEnd();
    box.scrollTop = 250;
    scrolled(el);
    expect(getCurrentSession()?.hasUserScrolled).toBe(true);
  });
});
