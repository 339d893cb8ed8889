import { logger } from "../../shared/utils/logger";
import { isMobileScreen } from "../../shared/utils/screen";
import { atomStore, isSubmittingAtom, userInputAtom } from "../atoms";
import { newMessage, type Mode } from "../records";
import { requestBotReply } from "../reply/request-bot-reply";
import { appendMessage, defaultMode, getCurrentMode, setHasUserScrolled, setSessionMode } from "../session/session-store";
import { focusChatInput } from "./focus";

// Keyboard submits whose replies are still running; the Stop button shows while any is.
let runningKeyboardReplies = 0;

function replyEnded(): void {
  runningKeyboardReplies = Math.max(0, runningKeyboardReplies - 1);
  if (runningKeyboardReplies === 0) atomStore.set(isSubmittingAtom, false);
}

/** Gives the new text to the mode when it answers locally, else to the AI reply machinery. */
function handOver(mode: Mode, text: string): Promise<unknown> | undefined {
  if (mode.onNewMessage) {
    mode.onNewMessage({ message: newMessage({ role: "user", content: text }) });
    return undefined;
  }
  return requestBotReply();
}

function activeModeOrDefault(): Mode {
  const mode = getCurrentMode();
  if (mode) return mode;
  setSessionMode(defaultMode);
  return defaultMode;
}

/**
 * Appends the user's text to the active session and hands it on. Blank text does nothing.
 * A keyboard submit also drives the submitting flag and gives the focus back to the input.
 */
export function submitUserInput(text: string, fromKeyboard: boolean): boolean {
  if (text.trim() === "") return false;
  if (fromKeyboard) logger.debug("userInput: ", text);
  // Cleared before the message is appended, so the list follows it into view at once.
  setHasUserScrolled(false);
  appendMessage(newMessage({ role: "user", content: text }));
  if (fromKeyboard) {
    runningKeyboardReplies += 1;
    atomStore.set(isSubmittingAtom, true);
  }
  let reply: Promise<unknown> | undefined;
  try {
    reply = handOver(activeModeOrDefault(), text);
  } finally {
    atomStore.set(userInputAtom, "");
    if (fromKeyboard) {
      if (!isMobileScreen) focusChatInput();
      if (reply) void reply.then(replyEnded, replyEnded);
      else replyEnded();
    }
  }
  return true;
}
