// What a caught render error shows: the error, its component stack, and two ways out.
import { Container, Group, Stack, Text } from "@mantine/core";
import { deleteAllChats } from "../../chat/delete-all-chats";
import type { ErrorFallbackProps } from "../../shared/frame/ErrorBoundary";
import { IconButton } from "../../shared/ui/IconButton";
import { downloadBackup } from "./backup-data";
import { restartPage } from "../../shared/utils/restart-page";
import { ReloadIcon } from "../../shared/frame/frame-icons";
import { MarkdownView } from "../../chat/markdown/markdown-view";
import { StorageNotice } from "./StorageNotice";

// The fault behind this screen may sit in the chats: once they are gone the page starts again.
async function deleteChatsAndRestart() {
  if (await deleteAllChats()) restartPage();
}

export function ErrorScreen({ error, info }: ErrorFallbackProps) {
  return (
    <Container size="md" className="error" w="100%">
      <Stack>
        <StorageNotice />
        <Text c="red" fw={700}>
          {String(error)}
        </Text>
        <MarkdownView content={"```\n" + (info?.componentStack ?? "").trim() + "\n```"} />
        <Group justify="flex-end">
          <IconButton
            icon={<ReloadIcon />}
            text="Delete all chats"
            onClick={() => void deleteChatsAndRestart()}
            bordered
          />
        </Group>
        <Group justify="flex-end">
          <IconButton icon={<ReloadIcon />} text="Backup data" onClick={downloadBackup} bordered />
        </Group>
      </Stack>
    </Container>
  );
}
