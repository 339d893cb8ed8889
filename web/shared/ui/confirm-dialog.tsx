import type { ReactNode } from "react";
import { Locale } from "../locales/locale";
import { createDetachedRoot } from "./detached-root";
import { CancelIcon, ConfirmIcon } from "./icons";
import { IconButton } from "./IconButton";
import { Modal } from "./modal";

/** Asks a question; true only for Confirm. Cancel, the close icon and Escape answer false; the backdrop does nothing. */
export function confirmDialog(content: ReactNode): Promise<boolean> {
  const host = createDetachedRoot("modal-mode");
  return new Promise<boolean>((resolve) => {
    const answer = (value: boolean) => {
      host.remove();
      resolve(value);
    };
    host.render(
      <Modal
        title={Locale.UI.Confirm}
        actions={[
          <IconButton
            key="cancel"
            text={Locale.UI.Cancel}
            onClick={() => answer(false)}
            icon={<CancelIcon />}
            tabIndex={0}
            bordered
            shadow
          />,
          <IconButton
            key="confirm"
            text={Locale.UI.Confirm}
            type="primary"
            onClick={() => answer(true)}
            icon={<ConfirmIcon />}
            tabIndex={0}
            autoFocus
            bordered
            shadow
          />,
        ]}
        onClose={() => answer(false)}
      >
        {content}
      </Modal>,
    );
  });
}
