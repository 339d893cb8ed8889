import { Locale } from "../../shared/locales/locale";
import { logger } from "../../shared/utils/logger";
import { atomStore, isSubmittingAtom, userInputAtom } from "../atoms";
import { afterNextPaint } from "../../shared/utils/next-paint";
import { newMessage, type Mode, type Session } from "../records";
import { requestBotReply } from "../reply/request-bot-reply";
import { coalesceWrites, flushPendingWrites } from "../stored/write-pace";
import { displayName } from "../session/session-lifecycle";
import { withLocalHandlers } from "../session/local-modes";
import { defaultMode } from "../session/session-state";
import { getCurrentMode, getCurrentSession } from "../session/session-reads";
import {
  appendMessage,
  getSessionById,
  patchCurrentMode,
  setHasUserScrolled,
  setSessionMode,
} from "../session/session-writes";

// Keyboard submits whose replies are still running; the Stop button shows while any is.
let runningKeyboardReplies = 0;

/** Said when a conversation that answers on this device cannot answer: its text stays in the input. */
export function localModeUnavailableText(mode: Mode): string {
  return Locale.Notices.LocalModeUnavailable(displayName(mode));
}

function replyEnded(): void {
  runningKeyboardReplies = Math.max(0, runningKeyboardReplies - 1);
  if (runningKeyboardReplies === 0) atomStore.set(isSubmittingAtom, false);
}

/**
 * Gives the new text to the mode when it answers locally, at once (a text tool copies its answer
 * inside the key press), else to the AI reply machinery once the message is on screen: the request
 * and the document's write, whose cost grows with the text, come after the frame that shows it.
 */
function handOver(mode: Mode, text: string, sent: Session | null): Promise<unknown> | undefined {
  if (mode.onNewMessage) {
    mode.onNewMessage({ message: newMessage({ role: "user", content: text }) });
    return undefined;
  }
  if (!sent) return undefined;
  return afterNextPaint().then(() => {
    flushPendingWrites();
    // A conversation deleted in the meantime asks nothing (its undo brings back the question).
    if (!getSessionById(sent.id)) return undefined;
    return requestBotReply(sent);
  });
}

function activeModeOrDefault(): Mode {
  const mode = getCurrentMode();
  if (mode) return mode;
  setSessionMode(defaultMode);
  return defaultMode;
}

/**
 * The mode that answers the text: a mode that answers on the page gets back the handlers a reload
 * took from it. Null when it answers on the page but they cannot be had: then nothing may go out.
 */
function answeringMode(): Mode | null {
  const mode = activeModeOrDefault();
  const local = withLocalHandlers(mode);
  if (local && local !== mode) {
    const { onActivate, onNewMessage } = local;
    patchCurrentMode({ onActivate, onNewMessage, answersLocally: true });
  }
  return local;
}

/** True when the text is empty or only white space; told without copying a long pasted text. */
export function isBlankText(text: string): boolean {
  return !/\S/.test(text);
}

/**
 * What became of a submit: the text was taken, or it was blank, or the active session answers
 * on this device and cannot (its mode is the one to tell the user of).
 */
export type SubmitOutcome = { taken: true } | { taken: false; unavailable?: Mode };

/**
 * Appends the user's text to the active session and hands it on. Blank text does nothing, nor
 * does text for a local mode that cannot answer. A keyboard submit also drives the submitting flag.
 */
export function submitText(text: string, fromKeyboard: boolean): SubmitOutcome {
  if (isBlankText(text)) return { taken: false };
  const mode = answeringMode();
  if (!mode) return { taken: false, unavailable: getCurrentMode() ?? undefined };
  if (fromKeyboard) logger.debug("userInput: ", text);
  // Cleared before the message is appended, so the list follows it into view at once.
  setHasUserScrolled(false);
  const message = newMessage({ role: "user", content: text });
  // Its write waits for the frame that shows it, as the request does (written right after).
  if (mode.onNewMessage) appendMessage(message);
  else coalesceWrites(() => appendMessage(message));
  // The session as the request is to see it: with the user's message as its last.
  const sent = getCurrentSession();
  if (fromKeyboard) {
    runningKeyboardReplies += 1;
    atomStore.set(isSubmittingAtom, true);
  }
  let reply: Promise<unknown> | undefined;
  try {
    reply = handOver(mode, text, sent);
  } finally {
    atomStore.set(userInputAtom, "");
    if (fromKeyboard) {
      if (reply) void reply.then(replyEnded, replyEnded);
      else replyEnded();
    }
  }
  return { taken: true };
}
