// Reset the settings or clear every stored entry, each only after the user confirms.
import { Locale } from "../../shared/locales/locale";
import { confirmDialog } from "../../shared/ui/confirm-dialog";
import { IconButton } from "../../shared/ui/IconButton";
import { ListCard, ListItem } from "../../shared/ui/list";
import { clearAllData } from "../../engine/session/session-lifecycle";
import { useConfigStore } from "../../engine/stores/config-store";

async function afterConfirming(question: string, action: () => void): Promise<void> {
  if (await confirmDialog(question)) action();
}

export function DangerZone() {
  const reset = useConfigStore((s) => s.reset);
  const texts = Locale.Settings.Danger;
  return (
    <ListCard>
      <ListItem title={texts.Reset.Title} subTitle={texts.Reset.SubTitle}>
        <IconButton
          text={texts.Reset.Action}
          type="danger"
          onClick={() => void afterConfirming(texts.Reset.Confirm, reset)}
        />
      </ListItem>
      <ListItem title={texts.Clear.Title} subTitle={texts.Clear.SubTitle}>
        <IconButton
          text={texts.Clear.Action}
          type="danger"
          onClick={() => void afterConfirming(texts.Clear.Confirm, clearAllData)}
        />
      </ListItem>
    </ListCard>
  );
}
