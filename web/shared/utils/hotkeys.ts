import { useEffect, useRef } from "react";
import { isPaletteOpen } from "./palette-state";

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

// An Escape belongs first to whatever is open: a dialog or its backdrop, a menu, the popover or
// list that holds the focus, an input-method composition. Which of these is open is decided when
// the key goes down, before any of them closes itself, by a listener that runs ahead of all others.
const MODAL_LAYERS = ".modal-mode, .mantine-Modal-root, [role='menu']";
// A layer beneath those that an Escape closes when none of them takes it: the session list laid
// over a small window. It keeps the key from the page's own fallback.
const ESCAPE_LAYERS = "[data-escape-layer]";
const FOCUS_LAYERS = "[role='dialog'], [role='listbox'], [role='menu']";
const takenEscapes = new WeakSet<Event>();
// Taken by an escape layer, and by nothing above it.
const layerEscapes = new WeakSet<Event>();
// The command palette and an open popover (the avatar picker) lie above every page and dialog:
// while one is open, an Escape closes it alone.
const overlayEscapes = new WeakSet<Event>();
const paletteEscapes = new WeakSet<Event>();
const OVERLAYS = "[data-popover-open]";
let composing = false;

// A layer kept in the page while closed (a menu's hidden dropdown) takes nothing.
function shown(element: Element): boolean {
  return typeof element.checkVisibility === "function" ? element.checkVisibility() : true;
}

function escapeTaken(event: KeyboardEvent): boolean {
  if (event.isComposing || event.keyCode === 229 || composing) return true;
  if ([...document.querySelectorAll(MODAL_LAYERS)].some(shown)) return true;
  const target = event.target;
  return target instanceof Element && target.closest(FOCUS_LAYERS) !== null;
}

if (typeof window !== "undefined") {
  window.addEventListener("compositionstart", () => (composing = true), true);
  window.addEventListener("compositionend", () => (composing = false), true);
  window.addEventListener(
    "keydown",
    (event) => {
      if (event.key !== "Escape") return;
      if (isPaletteOpen()) paletteEscapes.add(event);
      if (paletteEscapes.has(event) || document.querySelector(OVERLAYS) !== null) overlayEscapes.add(event);
      if (overlayEscapes.has(event) || escapeTaken(event)) takenEscapes.add(event);
      else if ([...document.querySelectorAll(ESCAPE_LAYERS)].some(shown)) {
        takenEscapes.add(event);
        layerEscapes.add(event);
      }
    },
    true,
  );
}

/**
 * True for an Escape that closes the command palette or an open popover, which the dialogs and
 * pages beneath them leave alone.
 */
export function isOverlayEscape(event: KeyboardEvent): boolean {
  return overlayEscapes.has(event);
}

/** True for an Escape that closes the command palette, which even a popover beneath leaves alone. */
export function isPaletteEscape(event: KeyboardEvent): boolean {
  return paletteEscapes.has(event);
}

/** True for an Escape that closes an escape layer: nothing above the layer takes it. */
export function isLayerEscape(event: KeyboardEvent): boolean {
  return layerEscapes.has(event);
}

/** True when something else on the page takes this key press (see above), or already handled it. */
export function isKeyTaken(event: KeyboardEvent): boolean {
  return takenEscapes.has(event) || event.defaultPrevented;
}

export interface HotkeyOptions {
  /** Act only on a key press nothing else takes: the page-wide fallback of a key. */
  unlessTaken?: boolean;
}

/**
 * Calls the latest handler with the key's text while the component is mounted, once per press.
 * A handler that acts on a press it does not cancel by default can cancel it itself, so that
 * listeners asking for `unlessTaken` leave that press alone: one press acts once.
 */
export function useHotkey(
  keys: string | readonly string[],
  handler: (key: string, event: KeyboardEvent) => void,
  preventDefault = true,
  options: HotkeyOptions = {},
): void {
  const latest = useRef({ keys, handler, preventDefault, options });
  useEffect(() => {
    latest.current = { keys, handler, preventDefault, options };
  });
  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      const { keys: k, handler: h, preventDefault: p, options: o } = latest.current;
      if (!matchHotkey(event, k)) return;
      if (o.unlessTaken && isKeyTaken(event)) return;
      if (p) event.preventDefault();
      // A held key acts once: its auto-repeated presses are only kept from the browser.
      if (event.repeat) return;
      h(event.key, event);
    };
    window.addEventListener("keydown", onKeyDown);
    return () => window.removeEventListener("keydown", onKeyDown);
  }, []);
}
