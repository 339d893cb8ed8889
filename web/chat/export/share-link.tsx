// The share link in a dialog, opened in a new window shortly after.
import { Locale } from "../../shared/locales/locale";
import { IconButton } from "../../shared/ui/IconButton";
import { CopyIcon } from "../../shared/ui/icons";
import { openModal } from "../../shared/ui/modal";
import { copyOrSayFailed } from "../../shared/ui/copy-notice";

export const OPEN_LINK_DELAY_MS = 800;

export function showShareLink(link: string): void {
  openModal({
    title: Locale.Export.Share,
    children: (
      <input
        type="text"
        readOnly
        value={link}
        style={{ width: "100%", maxWidth: "unset" }}
        onClick={(e) => e.currentTarget.select()}
      />
    ),
    actions: [
      <IconButton
        key="copy"
        icon={<CopyIcon />}
        text={Locale.Chat.Actions.Copy}
        onClick={() => void copyOrSayFailed(link)}
      />,
    ],
  });
  setTimeout(() => window.open(link, "_blank"), OPEN_LINK_DELAY_MS);
}
