// The prompts' keys (digits, Space) are also ordinary typing: they act only when the user is not
// writing in a field, except in the number prompt's own input.
export const NUMBER_INPUT_ID = "number-input";

const NON_TEXT_INPUTS = new Set(["button", "checkbox", "radio", "range", "color", "file", "image", "reset", "submit"]);

function isEditable(el: Element): boolean {
  if (el instanceof HTMLTextAreaElement || el instanceof HTMLSelectElement) return true;
  if (el instanceof HTMLInputElement) return !NON_TEXT_INPUTS.has(el.type);
  return el.closest('[contenteditable]:not([contenteditable="false"])') !== null;
}

/** True while the focus is in an editable field other than the number prompt's input. */
export function isTypingInAField(): boolean {
  const el = document.activeElement;
  if (!el || el === document.body) return false;
  return el.id !== NUMBER_INPUT_ID && isEditable(el);
}
