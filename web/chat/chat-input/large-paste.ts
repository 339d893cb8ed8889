import type { ClipboardEvent } from "react";

/** A paste of at least this many characters goes into the field without the editor. */
export const LARGE_PASTE_CHARS = 50_000;

/**
 * Puts a large pasted text into the field at its selection and hands the field's new text on.
 * WebKit's editor takes seconds over a paste of a megabyte (chromium's a fraction of one), and
 * the page does nothing meanwhile; set straight into the field, the text costs only its drawing.
 * Such a paste is not on the field's undo list. Smaller pastes, and pastes of anything but plain
 * text, are left to the browser.
 */
export function pasteLargeText(event: ClipboardEvent<HTMLTextAreaElement>, takeText: (text: string) => void): void {
  const pasted = event.clipboardData?.getData("text/plain") ?? "";
  if (pasted.length < LARGE_PASTE_CHARS) return;
  event.preventDefault();
  const field = event.currentTarget;
  // A field's text holds its line breaks as "\n", as a paste of the browser's own leaves them.
  field.setRangeText(pasted.replace(/\r\n?/g, "\n"), field.selectionStart, field.selectionEnd, "end");
  takeText(field.value);
}
