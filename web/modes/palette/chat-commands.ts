// The "#Chat" group: context, new, delete and delete-all of the active conversation.
import { deleteAllChats } from "../../chat/delete-all-chats";
import { Locale } from "../../shared/locales/locale";
import { newMessage } from "../../engine/records";
import { defaultMode } from "../../engine/session/session-state";
import { getCurrentMessages } from "../../engine/session/session-reads";
import { appendMessage } from "../../engine/session/session-writes";
import { deleteSession, newSession } from "../../engine/session/session-lifecycle";
import type { CommandGroup } from "./command";

export function chatCommands(): CommandGroup {
  return {
    group: "#Chat",
    commands: [
      {
        id: "clear-context",
        label: Locale.Chat.InputActions.ClearContext,
        func: ({ setContextStart }) => {
          setContextStart?.(getCurrentMessages()?.length ?? 0);
          appendMessage(newMessage({ role: "assistant", content: Locale.Context.Clear }));
        },
      },
      { id: "new-chat", label: Locale.Chat.Commands.new, func: () => newSession(defaultMode) },
      { id: "del-chat", label: Locale.Chat.Commands.del, func: () => deleteSession() },
      // Every conversation goes at once, so it asks first, as the sidebar does.
      { id: "del-all-sessions", label: Locale.Chat.Commands.delAll, func: () => void deleteAllChats() },
    ],
  };
}
