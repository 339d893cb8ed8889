export const USER_INPUT_ID = "user-input";

/** Focuses the chat input's text area when it is on the page. */
export function focusChatInput(): void {
  if (typeof document === "undefined") return;
  document.getElementById(USER_INPUT_ID)?.focus();
}
