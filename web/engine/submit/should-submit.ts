import { SendKey } from "../records";

export interface SubmitKeyEvent {
  key: string;
  altKey: boolean;
  ctrlKey: boolean;
  shiftKey: boolean;
  metaKey: boolean;
  isComposing?: boolean;
  /** 229 marks a key press an input method takes. */
  keyCode?: number;
}

// WebKit ends a composition before the Enter that confirms it arrives, and reports that Enter
// with `isComposing` false: only its key code tells that the input method took it.
const IME_KEY_CODE = 229;

/** Whether a key press submits the chat input under the given submit key setting. */
export function shouldSubmitKey(e: SubmitKeyEvent, submitKey: SendKey, composing: boolean): boolean {
  if (e.key !== "Enter") return false;
  // Enter also confirms an input-method composition; that must never send.
  if (e.isComposing || e.keyCode === IME_KEY_CODE || composing) return false;
  switch (submitKey) {
    case SendKey.AltEnter:
      return e.altKey;
    case SendKey.CtrlEnter:
      return e.ctrlKey;
    case SendKey.ShiftEnter:
      return e.shiftKey;
    case SendKey.MetaEnter:
      return e.metaKey;
    case SendKey.Enter:
      return !e.altKey && !e.ctrlKey && !e.shiftKey && !e.metaKey;
  }
}
