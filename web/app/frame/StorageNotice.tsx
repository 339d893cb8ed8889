// Shown for as long as a stored document is older than the page: what is not being saved, and the
// ways out. The conversations are exported from memory, where they are complete. It takes its
// own place above the page instead of lying over it, so it never hides the page's own buttons.
import { Button, Group, Paper, Text } from "@mantine/core";
import { documentText } from "../../engine/document-text";
import { deleteSession, SESSION_STORE_VERSION, useSessionStore } from "../../engine/session/session-store";
import { retryStorageWrites, useStorageHealth } from "../../engine/storage-health";
import { Locale } from "../locales/locale";
import { confirmDialog } from "../ui/confirm-dialog";
import { downloadTextFile } from "./download-file";
import { oldestSessionIndex } from "./oldest-session";

function exportConversations(): void {
  const { sessions, activeSessionIndex } = useSessionStore.getState();
  const text = documentText({ sessions, activeSessionIndex }, SESSION_STORE_VERSION);
  downloadTextFile(text, `conversations-${new Date().toISOString().slice(0, 10)}.json`);
}

async function deleteOldest(): Promise<void> {
  const { sessions, activeSessionIndex } = useSessionStore.getState();
  const index = oldestSessionIndex(sessions, activeSessionIndex);
  if (index < 0) return;
  if (await confirmDialog(Locale.Storage.Unsaved.DeleteOldestConfirm(sessions[index].topic))) deleteSession(index);
}

export function StorageNotice() {
  const unsaved = useStorageHealth((s) => s.unsaved.length > 0);
  if (!unsaved) return null;
  const text = Locale.Storage.Unsaved;
  return (
    <Paper
      role="alert"
      data-testid="storage-notice"
      shadow="md"
      p="sm"
      m="xs"
      withBorder
      style={{ flex: "none" }}
    >
      <Text fw={700} c="red">
        {text.Title}
      </Text>
      <Text size="sm">{text.Body}</Text>
      <Group mt="xs" gap="xs" justify="flex-end">
        <Button size="xs" onClick={exportConversations}>
          {text.Export}
        </Button>
        <Button size="xs" variant="outline" color="red" onClick={() => void deleteOldest()}>
          {text.DeleteOldest}
        </Button>
        <Button size="xs" variant="subtle" onClick={retryStorageWrites}>
          {text.Retry}
        </Button>
      </Group>
    </Paper>
  );
}
