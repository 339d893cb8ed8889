// What the palette shows beside each command: an icon and a line of description.
import {
  IconCommand,
  IconHome,
  IconMessagePlus,
  IconPalette,
  IconSettings,
  IconTrash,
  IconUser,
} from "@tabler/icons-react";
import type { ReactNode } from "react";

export interface CommandDescription {
  icon: ReactNode;
  description: string;
}

const ICON_SIZE = 18;

export const commandDescriptions: Readonly<Record<string, CommandDescription>> = {
  "view-modes": { icon: <IconPalette size={ICON_SIZE} />, description: "Browse and manage conversation modes" },
  "view-chat": { icon: <IconHome size={ICON_SIZE} />, description: "Go to main chat interface" },
  "view-settings": { icon: <IconSettings size={ICON_SIZE} />, description: "Configure app settings and preferences" },
  "view-auth-page": { icon: <IconUser size={ICON_SIZE} />, description: "Sign in or manage your account" },
  "clear-context": { icon: <IconCommand size={ICON_SIZE} />, description: "Clear the current conversation context" },
  "new-chat": { icon: <IconMessagePlus size={ICON_SIZE} />, description: "Start a new conversation" },
  "del-chat": { icon: <IconTrash size={ICON_SIZE} />, description: "Delete the current conversation" },
  "del-all-sessions": { icon: <IconTrash size={ICON_SIZE} />, description: "Delete all conversations" },
};

const fallback: CommandDescription = { icon: <IconCommand size={ICON_SIZE} />, description: "Execute command" };

export function describeCommand(id: string): CommandDescription {
  return Object.hasOwn(commandDescriptions, id) ? commandDescriptions[id] : fallback;
}
