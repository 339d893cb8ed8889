// Offered by the sidebar and by the error screen alike.
import { clearAllSessions } from "../../engine/session/session-store";
import { Locale } from "../locales/locale";
import { confirmDialog } from "../ui/confirm-dialog";

/** Deletes every chat once the user confirms. */
export async function deleteAllChats(): Promise<void> {
  if (await confirmDialog(Locale.Chat.Commands.delAll)) clearAllSessions();
}
