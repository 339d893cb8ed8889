// What a caught render error shows: the error, its component stack, and two ways out.
import { Container, Group, Stack, Text } from "@mantine/core";
import type { ErrorInfo } from "react";
import { clearAllData } from "../../engine/session/session-store";
import { Locale } from "../locales/locale";
import { confirmDialog } from "../ui/confirm-dialog";
import { IconButton } from "../ui/IconButton";
import { deleteAllChats } from "./delete-all-chats";
import { ReloadIcon } from "./frame-icons";
import { MarkdownView } from "./markdown-view";

export interface ErrorScreenProps {
  error: Error | null;
  info: ErrorInfo | null;
}

async function resetAllData() {
  if (!(await confirmDialog(Locale.Settings.Danger.Reset.Confirm))) return;
  try {
    clearAllData();
  } finally {
    location.reload();
  }
}

export function ErrorScreen({ error, info }: ErrorScreenProps) {
  return (
    <Container size="md" className="error" w="100%">
      <Stack>
        <Text c="red" fw={700}>
          {String(error)}
        </Text>
        <MarkdownView content={"```\n" + (info?.componentStack ?? "").trim() + "\n```"} />
        <Group justify="flex-end">
          <IconButton icon={<ReloadIcon />} text="Delete all chats" onClick={() => void deleteAllChats()} bordered />
        </Group>
        <Group justify="flex-end">
          <IconButton icon={<ReloadIcon />} text="Backup data" onClick={() => void resetAllData()} bordered />
        </Group>
      </Stack>
    </Container>
  );
}
