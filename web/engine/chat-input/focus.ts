import { USER_INPUT_ID } from "../session/session-store";

export { USER_INPUT_ID };

/** Focuses the chat input's text area when it is on the page. */
export function focusChatInput(): void {
  document.getElementById(USER_INPUT_ID)?.focus();
}
