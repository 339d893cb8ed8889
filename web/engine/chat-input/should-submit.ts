export interface SubmitKeyEvent {
  key: string;
  altKey: boolean;
  ctrlKey: boolean;
  shiftKey: boolean;
  metaKey: boolean;
  isComposing?: boolean;
}

/** Whether a key press submits the chat input under the given submit key setting. */
export function shouldSubmitKey(e: SubmitKeyEvent, submitKey: string, composing: boolean): boolean {
  if (e.key !== "Enter") return false;
  // Enter also confirms an input-method composition; that must never send.
  if (e.isComposing || composing) return false;
  switch (submitKey) {
    case "Alt + Enter":
      return e.altKey;
    case "Ctrl + Enter":
      return e.ctrlKey;
    case "Shift + Enter":
      return e.shiftKey;
    case "Meta + Enter":
      return e.metaKey;
    default:
      return !e.altKey && !e.ctrlKey && !e.shiftKey && !e.metaKey;
  }
}
