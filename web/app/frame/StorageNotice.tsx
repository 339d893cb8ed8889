// Shown for as long as a stored document is older than the page: what is not being saved, and the
// ways out. The conversations are exported from memory, where they are complete. It takes its
// own place above the page instead of lying over it, so it never hides the page's own buttons.
import { Button, Group, Paper, Text } from "@mantine/core";
import { documentText } from "../../engine/stored/document-text";
import { setAsideEntries } from "../../engine/stored/set-aside";
import { deleteSessionById, SESSION_STORE_VERSION, useSessionStore } from "../../engine/session/session-store";
import { retryStorageWrites, useStorageHealth } from "../../engine/stored/storage-health";
import { PersistKey } from "../../shared/constants";
import { Locale } from "../../shared/locales/locale";
import { confirmDialog } from "../../shared/ui/confirm-dialog";
import { downloadTextFile } from "./download-file";
import { oldestSessionIndex } from "./oldest-session";

// What was set aside from a damaged or unreadable document leaves with the conversations.
function exportConversations(): void {
  const { sessions, activeSessionIndex } = useSessionStore.getState();
  const text = documentText({ sessions, activeSessionIndex }, SESSION_STORE_VERSION);
  const setAside = setAsideEntries(PersistKey.Chat);
  const file = Object.keys(setAside).length === 0 ? text : `${text.slice(0, -1)},"setAside":${JSON.stringify(setAside)}}`;
  downloadTextFile(file, `conversations-${new Date().toISOString().slice(0, 10)}.json`);
}

async function deleteOldest(): Promise<void> {
  const { sessions, activeSessionIndex } = useSessionStore.getState();
  const index = oldestSessionIndex(sessions, activeSessionIndex);
  if (index < 0) return;
  // The list may shift while the question is open: the answer deletes the session named in it.
  const { id, topic } = sessions[index];
  if (await confirmDialog(Locale.Storage.Unsaved.DeleteOldestConfirm(topic))) deleteSessionById(id);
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
