import { render } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { isLayerEscape, matchHotkey, useHotkey } from "./hotkeys";

type Mods = Partial<{ ctrlKey: boolean; shiftKey: boolean; altKey: boolean; metaKey: boolean }>;
const ev = (code: string, mods: Mods = {}) => ({
  code,
  ctrlKey: false,
  shiftKey: false,
  altKey: false,
  metaKey: false,
  ...mods,
});

describe("matchHotkey", () => {
  it.each([
    ["Ctrl+KeyK", ev("KeyK", { ctrlKey: true }), true],
    ["Ctrl+KeyK", ev("KeyK", { ctrlKey: true, shiftKey: true }), false],
    ["Ctrl+KeyK", ev("KeyK"), false],
    ["Escape", ev("Escape"), true],
    ["Escape", ev("Escape", { shiftKey: true }), false],
    ["Ctrl", ev("KeyA", { ctrlKey: true }), true],
    ["Ctrl", ev("ControlLeft", { ctrlKey: true }), true],
    ["Ctrl", ev("KeyA", { ctrlKey: true, altKey: true }), false],
    ["Ctrl+Shift+Digit1", ev("Digit1", { ctrlKey: true, shiftKey: true }), true],
    ["Meta+Slash", ev("Slash", { metaKey: true }), true],
  ])("%s against %o is %s", (keys, event, expected) => {
    expect(matchHotkey(event, keys)).toBe(expected);
  });

  it("matches when any description of a list matches", () => {
    expect(matchHotkey(ev("KeyN", { altKey: true }), ["Ctrl+KeyN", "Alt+KeyN"])).toBe(true);
    expect(matchHotkey(ev("KeyN"), [])).toBe(false);
  });
});

describe("useHotkey", () => {
  function Probe({ onKey, prevent }: { onKey: (k: string) => void; prevent?: boolean }) {
    useHotkey("Digit1", onKey, prevent);
    return null;
  }

  it("calls the latest handler with the key text and cancels the default", () => {
    const first = vi.fn();
    const second = vi.fn();
    const { rerender, unmount } = render(<Probe onKey={first} />);
    rerender(<Probe onKey={second} />);
    const event = new KeyboardEvent("keydown", { code: "Digit1", key: "1", cancelable: true });
    window.dispatchEvent(event);
    expect(first).not.toHaveBeenCalled();
    expect(second).toHaveBeenCalledWith("1", event);
    expect(event.defaultPrevented).toBe(true);
    unmount();
    window.dispatchEvent(new KeyboardEvent("keydown", { code: "Digit1", key: "1" }));
    expect(second).toHaveBeenCalledTimes(1);
  });

  it("leaves the default alone when asked", () => {
    render(<Probe onKey={() => {}} prevent={false} />);
    const event = new KeyboardEvent("keydown", { code: "Digit1", key: "1", cancelable: true });
    window.dispatchEvent(event);
    expect(event.defaultPrevented).toBe(false);
  });
});

describe("a held key", () => {
  function Held({
    keys,
    onKey,
    prevent,
    unlessTaken,
  }: {
    keys: string;
    onKey: () => void;
    prevent: boolean;
    unlessTaken?: boolean;
  }) {
    useHotkey(keys, onKey, prevent, { unlessTaken });
    return null;
  }

  // The first press, then the auto-repeats a one-second hold sends; the hook's users in the page.
  it.each<[string, KeyboardEventInit, boolean, boolean?]>([
    ["Escape", { code: "Escape", key: "Escape" }, true, true],
    ["Ctrl+KeyK", { code: "KeyK", key: "k", ctrlKey: true }, true],
    ["Ctrl+Slash", { code: "Slash", key: "/", ctrlKey: true }, true],
    ["Digit1", { code: "Digit1", key: "1" }, false],
    ["Space", { code: "Space", key: " " }, false],
  ])("%s acts once, and its repeats stay as kept from the browser as the press", (keys, init, prevent, unlessTaken) => {
    const onKey = vi.fn();
    const { unmount } = render(<Held keys={keys} onKey={onKey} prevent={prevent} unlessTaken={unlessTaken} />);
    const presses = Array.from(
      { length: 12 },
      (_, i) => new KeyboardEvent("keydown", { ...init, repeat: i > 0, bubbles: true, cancelable: true }),
    );
    for (const press of presses) window.dispatchEvent(press);
    expect(onKey).toHaveBeenCalledTimes(1);
    expect(presses.map((p) => p.defaultPrevented)).toEqual(presses.map(() => prevent));
    // Let go and press again: a new press acts again.
    window.dispatchEvent(new KeyboardEvent("keydown", { ...init, bubbles: true, cancelable: true }));
    expect(onKey).toHaveBeenCalledTimes(2);
    unmount();
  });
});

describe("an Escape that something else takes", () => {
  function EscapeFallback({ onEscape }: { onEscape: () => void }) {
    useHotkey("Escape", onEscape, true, { unlessTaken: true });
    return <textarea id="field" />;
  }
  const press = (target: EventTarget, init: KeyboardEventInit = {}) =>
    target.dispatchEvent(
      new KeyboardEvent("keydown", { key: "Escape", code: "Escape", bubbles: true, cancelable: true, ...init }),
    );

  it.each<[string, () => EventTarget, KeyboardEventInit?]>([
    [
      "an open dialog backdrop",
      () =>
        document.body.appendChild(Object.assign(document.createElement("div"), { className: "modal-mode" })) &&
        document.body,
    ],
    [
      "an open menu",
      () => document.body.appendChild(Object.assign(document.createElement("div"), { role: "menu" })) && document.body,
    ],
    [
      "a popover holding the focus",
      () => {
        const popover = document.body.appendChild(document.createElement("div"));
        popover.setAttribute("role", "dialog");
        return popover.appendChild(document.createElement("input"));
      },
    ],
    ["a composition reported by the key", () => document.getElementById("field")!, { isComposing: true }],
    [
      "a composition under way",
      () => {
        const field = document.getElementById("field")!;
        field.dispatchEvent(new CompositionEvent("compositionstart", { bubbles: true }));
        return field;
      },
    ],
  ])("is left to %s", (_label, open, init) => {
    const onEscape = vi.fn();
    const { unmount } = render(<EscapeFallback onEscape={onEscape} />);
    const target = open();
    press(target, init);
    expect(onEscape).not.toHaveBeenCalled();
    document.getElementById("field")?.dispatchEvent(new CompositionEvent("compositionend", { bubbles: true }));
    for (const el of document.body.querySelectorAll(".modal-mode, [role]")) el.remove();
    press(document.getElementById("field")!);
    expect(onEscape).toHaveBeenCalledTimes(1);
    unmount();
  });

  it("is left to an escape layer, unless something above it takes the key", () => {
    const onEscape = vi.fn();
    const seen: boolean[] = [];
    const onLayer = (e: KeyboardEvent) => seen.push(isLayerEscape(e));
    window.addEventListener("keydown", onLayer);
    const { unmount } = render(<EscapeFallback onEscape={onEscape} />);
    const layer = document.body.appendChild(document.createElement("div"));
    layer.setAttribute("data-escape-layer", "");
    press(document.getElementById("field")!);
    const menu = document.body.appendChild(Object.assign(document.createElement("div"), { role: "menu" }));
    press(document.body);
    menu.remove();
    layer.remove();
    press(document.getElementById("field")!);
    expect(seen).toEqual([true, false, false]);
    expect(onEscape).toHaveBeenCalledTimes(1);
    window.removeEventListener("keydown", onLayer);
    unmount();
  });

  it("is taken even when the dialog closes itself before the fallback hears the key", () => {
    const onEscape = vi.fn();
    const backdrop = document.body.appendChild(
      Object.assign(document.createElement("div"), { className: "modal-mode" }),
    );
    const closeFirst = () => backdrop.remove();
    window.addEventListener("keydown", closeFirst);
    const { unmount } = render(<EscapeFallback onEscape={onEscape} />);
    press(document.body);
    expect(onEscape).not.toHaveBeenCalled();
    window.removeEventListener("keydown", closeFirst);
    unmount();
  });
});
