// Offered by the sidebar and by the error screen alike.
import { clearAllSessions } from "../engine/session/session-lifecycle";
import { Locale } from "../shared/locales/locale";
import { confirmDialog } from "../shared/ui/confirm-dialog";

/** Deletes every chat once the user confirms; true when they were deleted. */
export async function deleteAllChats(): Promise<boolean> {
  if (!(await confirmDialog(Locale.Chat.Commands.delAll))) return false;
  clearAllSessions();
  return true;
}
