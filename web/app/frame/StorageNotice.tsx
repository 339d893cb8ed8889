// Shown for as long as storage does not hold what the page holds: storage refused altogether, full,
// a stored conversations document that could not be read and waits for the user's choice, or all
// data cleared by another copy of the page, which this one follows when the user says. It takes
// its own place above the page instead of lying over it, so it never hides the page's own buttons,
// and it is drawn above any open dialog, whose focus trap leaves it reachable.
import { Button, Group, Paper, Text } from "@mantine/core";
import type { ReactNode } from "react";
import { useSessionStore } from "../../engine/session/session-state";
import { deleteSessionById } from "../../engine/session/session-lifecycle";
import {
  releaseUnreadable,
  retryStorageWrites,
  unreadableText,
  useStorageHealth,
} from "../../engine/stored/storage-health";
import { PersistKey } from "../../shared/constants";
import { Locale } from "../../shared/locales/locale";
import { confirmDialog } from "../../shared/ui/confirm-dialog";
import { ABOVE_DIALOGS } from "../../shared/ui/dialog-focus";
import { restartPage } from "../../shared/utils/restart-page";
import { downloadTextFile } from "./download-file";
import { exportHeldData } from "./export-held";
import { oldestSessionIndex } from "./oldest-session";

async function deleteOldest(): Promise<void> {
  const { sessions, activeSessionIndex } = useSessionStore.getState();
  const index = oldestSessionIndex(sessions, activeSessionIndex);
  if (index < 0) return;
  // The list may shift while the question is open: the answer deletes the session named in it.
  const { id, topic } = sessions[index];
  if (await confirmDialog(Locale.Storage.Unsaved.DeleteOldestConfirm(topic))) deleteSessionById(id);
}

function exportUnreadable(): void {
  const text = unreadableText(PersistKey.Chat);
  if (text !== undefined)
    downloadTextFile(text, `conversations-as-stored-${new Date().toISOString().slice(0, 10)}.json`, "text/plain");
}

function Notice({
  testId,
  title,
  body,
  children,
}: {
  testId: string;
  title: string;
  body: string;
  children: ReactNode;
}) {
  return (
    <Paper
      role="alert"
      data-testid={testId}
      {...{ [ABOVE_DIALOGS]: "" }}
      shadow="md"
      p="sm"
      m="xs"
      withBorder
      // Above the dialogs' backdrop, while it keeps its place in the page.
      style={{ flex: "none", position: "relative", zIndex: 10001 }}
    >
      <Text fw={700} c="red">
        {title}
      </Text>
      <Text size="sm">{body}</Text>
      <Group mt="xs" gap="xs" justify="flex-end">
        {children}
      </Group>
    </Paper>
  );
}

export function StorageNotice() {
  const refused = useStorageHealth((s) => s.refused);
  const unsaved = useStorageHealth((s) => s.unsaved.length > 0);
  const unreadable = useStorageHealth((s) => s.unreadable.includes(PersistKey.Chat));
  const clearedElsewhere = useStorageHealth((s) => s.clearedElsewhere);
  const text = Locale.Storage;
  if (clearedElsewhere) {
    return (
      <Notice testId="cleared-notice" title={text.ClearedElsewhere.Title} body={text.ClearedElsewhere.Body}>
        <Button size="xs" onClick={restartPage}>
          {text.ClearedElsewhere.Restart}
        </Button>
      </Notice>
    );
  }
  if (refused) {
    return (
      <Notice testId="storage-notice" title={text.Refused.Title} body={text.Refused.Body}>
        <Button size="xs" onClick={exportHeldData}>
          {text.Unsaved.Export}
        </Button>
      </Notice>
    );
  }
  return (
    <>
      {unreadable && (
        <Notice testId="unreadable-notice" title={text.Unreadable.Title} body={text.Unreadable.Body}>
          <Button size="xs" onClick={exportUnreadable}>
            {text.Unreadable.Export}
          </Button>
          <Button size="xs" variant="outline" onClick={() => releaseUnreadable(PersistKey.Chat)}>
            {text.Unreadable.StartSaving}
          </Button>
        </Notice>
      )}
      {unsaved && (
        <Notice testId="storage-notice" title={text.Unsaved.Title} body={text.Unsaved.Body}>
          <Button size="xs" onClick={exportHeldData}>
            {text.Unsaved.Export}
          </Button>
          <Button size="xs" variant="outline" color="red" onClick={() => void deleteOldest()}>
            {text.Unsaved.DeleteOldest}
          </Button>
          <Button size="xs" variant="subtle" onClick={retryStorageWrites}>
            {text.Unsaved.Retry}
          </Button>
        </Notice>
      )}
    </>
  );
}
