import { render } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { matchHotkey, useHotkey } from "./hotkeys";

type Mods = Partial<{ ctrlKey: boolean; shiftKey: boolean; altKey: boolean; metaKey: boolean }>;
const ev = (code: string, mods: Mods = {}) => ({ code, ctrlKey: false, shiftKey: false, altKey: false, metaKey: false, ...mods });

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
    expect(second).toHaveBeenCalledWith("1");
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
