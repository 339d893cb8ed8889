// The "#System" group: one command per page.
import { PagePath } from "../../shared/constants";
import { Locale } from "../../shared/locales/locale";
import type { CommandGroup } from "./command";

export function systemCommands(): CommandGroup {
  const page = (id: string, label: string, path: PagePath) => ({
    id,
    label,
    func: ({ navigate }: { navigate?: (path: PagePath) => void }) => navigate?.(path),
  });
  return {
    group: "#System",
    commands: [
      page("view-modes", Locale.Mode.Page.Title, PagePath.Modes),
      page("view-chat", Locale.Chat.Title, PagePath.Chat),
      page("view-settings", Locale.Settings.Title, PagePath.Settings),
      page("view-auth-page", Locale.Auth.Title, PagePath.Auth),
    ],
  };
}
