import { useEffect, useRef } from "react";

export type HotkeyEvent = Pick<KeyboardEvent, "ctrlKey" | "shiftKey" | "altKey" | "metaKey" | "code">;

const MODIFIERS = ["Ctrl", "Shift", "Alt", "Meta"] as const;

function matchOne(event: HotkeyEvent, description: string): boolean {
  const required = MODIFIERS.map((m) => description.includes(m));
  const actual = [event.ctrlKey, event.shiftKey, event.altKey, event.metaKey];
  if (required.some((r, i) => r !== actual[i])) return false;
  if ((MODIFIERS as readonly string[]).includes(description)) return true;
  return event.code === description.slice(description.lastIndexOf("+") + 1);
}

/** True when any description matches: exact modifiers, and the physical key code after the last "+". */
export function matchHotkey(event: HotkeyEvent, keys: string | readonly string[]): boolean {
  const list = typeof keys === "string" ? [keys] : keys;
  return list.some((k) => matchOne(event, k));
}

/** Calls the latest handler with the key's text while the component is mounted. */
export function useHotkey(
  keys: string | readonly string[],
  handler: (key: string) => void,
  preventDefault = true,
): void {
  const latest = useRef({ keys, handler, preventDefault });
  useEffect(() => {
    latest.current = { keys, handler, preventDefault };
  });
  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      const { keys: k, handler: h, preventDefault: p } = latest.current;
      if (!matchHotkey(event, k)) return;
      if (p) event.preventDefault();
      h(event.key);
    };
    window.addEventListener("keydown", onKeyDown);
    return () => window.removeEventListener("keydown", onKeyDown);
  }, []);
}
