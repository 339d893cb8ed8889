// An open dialog holds the keyboard focus: it takes the focus when it opens, Tab and Shift+Tab go
// round its own controls, focus that lands on the page beneath (or on a dialog below it) comes back,
// and when it closes the focus returns to where the user was. Only the newest open dialog does this.
// Layers drawn above the dialogs (the command palette, toasts, and what the page marks with
// `ABOVE_DIALOGS`) keep whatever focus they take.
import { useLayoutEffect, type RefObject } from "react";

interface OpenDialog {
  element: HTMLElement;
  // Where the focus goes back to when the dialog closes.
  returnTo: Element | null;
  // The control inside the dialog that last had the focus.
  last: HTMLElement | null;
}

const APP_ROOT = "#root";

/** The attribute of an element inside the page that is drawn above every dialog. */
export const ABOVE_DIALOGS = "data-above-dialogs";
const TABBABLE =
  "a[href], button:not([disabled]), input:not([disabled]):not([type='hidden']), select:not([disabled]), " +
  "textarea:not([disabled]), [tabindex]:not([tabindex='-1']), [contenteditable='true']";

const dialogs: OpenDialog[] = [];

// The focus before the current one: a control that takes the focus as it mounts (Confirm does) has
// it already when its dialog opens, and the user was at the one before.
let focused: Element | null = null;
let focusedBefore: Element | null = null;
if (typeof document !== "undefined") {
  document.addEventListener(
    "focusin",
    (event) => {
      if (event.target === focused || !(event.target instanceof Element)) return;
      focusedBefore = focused;
      focused = event.target;
    },
    true,
  );
}

const top = (): OpenDialog | undefined => dialogs[dialogs.length - 1];

function shown(element: Element): boolean {
  return typeof element.checkVisibility === "function" ? element.checkVisibility() : true;
}

function tabbables(dialog: HTMLElement): HTMLElement[] {
  return [...dialog.querySelectorAll<HTMLElement>(TABBABLE)].filter((el) => el.tabIndex >= 0 && shown(el));
}

/** The dialog's first control marked to take the focus, else its scrolling body. */
function firstFocus(dialog: HTMLElement): HTMLElement {
  return (
    dialog.querySelector<HTMLElement>("[autofocus], [data-autofocus]") ??
    dialog.querySelector<HTMLElement>("[data-dialog-body]") ??
    dialog
  );
}

// The page and every dialog lie beneath the newest dialog; anything else on the body lies above it.
function beneath(target: Element, dialog: OpenDialog): boolean {
  if (dialog.element.contains(target) || target.closest(`[${ABOVE_DIALOGS}]`)) return false;
  return target.closest(APP_ROOT) !== null || dialogs.some((d) => d !== dialog && d.element.contains(target));
}

function focusInside(dialog: OpenDialog): void {
  const target =
    dialog.last?.isConnected && dialog.element.contains(dialog.last) ? dialog.last : firstFocus(dialog.element);
  target.focus({ preventScroll: true });
}

function onFocusIn(event: FocusEvent): void {
  const dialog = top();
  const target = event.target;
  // A layer above the dialogs may already have taken the focus back to itself.
  if (!dialog || !(target instanceof Element) || document.activeElement !== target) return;
  if (dialog.element.contains(target)) {
    if (target instanceof HTMLElement) dialog.last = target;
  } else if (beneath(target, dialog)) {
    // Someone handed the focus back to the page (a closing palette does): that is where the user
    // returns once this dialog closes, but for now the dialog keeps it.
    dialog.returnTo = target;
    focusInside(dialog);
  }
}

function onKeyDown(event: KeyboardEvent): void {
  const dialog = top();
  if (!dialog || event.key !== "Tab" || event.defaultPrevented) return;
  const from = document.activeElement;
  if (from && from !== document.body && !dialog.element.contains(from) && !beneath(from, dialog)) return;
  const controls = tabbables(dialog.element);
  const first = controls[0];
  const last = controls[controls.length - 1];
  const inside = from !== null && dialog.element.contains(from);
  let next: HTMLElement | undefined;
  if (!first) next = firstFocus(dialog.element);
  else if (!inside) next = event.shiftKey ? last : first;
  else if (event.shiftKey && (from === first || !controls.includes(from as HTMLElement))) next = last;
  else if (!event.shiftKey && from === last) next = first;
  if (!next) return;
  event.preventDefault();
  next.focus();
}

function open(element: HTMLElement): OpenDialog {
  if (dialogs.length === 0) {
    document.addEventListener("focusin", onFocusIn, true);
    document.addEventListener("keydown", onKeyDown);
  }
  const active = document.activeElement;
  const focusedAlready = active instanceof HTMLElement && element.contains(active) ? active : null;
  const returnTo = focusedAlready ? focusedBefore : active;
  const dialog: OpenDialog = {
    element,
    returnTo: returnTo && returnTo !== document.body ? returnTo : null,
    last: focusedAlready,
  };
  dialogs.push(dialog);
  if (!focusedAlready) firstFocus(element).focus({ preventScroll: true });
  return dialog;
}

function close(dialog: OpenDialog): void {
  const wasTop = top() === dialog;
  dialogs.splice(dialogs.indexOf(dialog), 1);
  if (dialogs.length === 0) {
    document.removeEventListener("focusin", onFocusIn, true);
    document.removeEventListener("keydown", onKeyDown);
  }
  const active = document.activeElement;
  const focusLeft = !active || active === document.body || dialog.element.contains(active);
  if (!wasTop || !focusLeft) return;
  const below = top();
  const back = dialog.returnTo;
  if (back instanceof HTMLElement && back.isConnected && shown(back) && (!below || below.element.contains(back)))
    back.focus({ preventScroll: true });
  else if (below) focusInside(below);
}

/** Makes the element a dialog that holds the focus while it is mounted. */
export function useDialogFocus(ref: RefObject<HTMLElement | null>): void {
  useLayoutEffect(() => {
    const element = ref.current;
    if (!element) return;
    const dialog = open(element);
    return () => close(dialog);
  }, [ref]);
}
