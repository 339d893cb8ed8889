import { toast } from "../../shared/ui/toast";
import { isMobileScreen } from "../../shared/utils/screen";
import { localModeUnavailableText, submitText } from "../../engine/submit/submit";
import { focusChatInput } from "./focus";

const LOCAL_NOTICE_MS = 8000;

/**
 * Submits the input's text and does what the page does after: a key press gives the focus back
 * to the input, and a conversation that cannot answer here says why. True when the text was taken.
 */
export function submitFromInput(text: string, fromKeyboard: boolean): boolean {
  const outcome = submitText(text, fromKeyboard);
  if (outcome.taken) {
    if (fromKeyboard && !isMobileScreen) focusChatInput();
  } else if (outcome.unavailable) {
    toast(localModeUnavailableText(outcome.unavailable), undefined, LOCAL_NOTICE_MS);
  }
  return outcome.taken;
}
