// Edits one prompt in place: every keystroke is applied and re-indexed at once. The document is
// written as a streamed reply's is: a key's write waits for a pause in the typing (or for the page
// to be hidden or left), so a long library does not cost a whole write per key; closing the
// editor writes at once.
import { useEffect } from "react";
import { coalesceWrites, flushPendingWrites } from "../../engine/stored/write-pace";
import { Locale } from "../../shared/locales/locale";
import { IconButton } from "../../shared/ui/IconButton";
import { Input } from "../../shared/ui/Input";
import { Modal } from "../../shared/ui/modal";
import styles from "../settings.module.css";
import { usePromptStore } from "./prompt-store";

export function PromptEditModal({ id, onClose }: { id: string; onClose: () => void }) {
  const prompt = usePromptStore((s) => s.get(id));
  const updatePrompt = usePromptStore((s) => s.updatePrompt);
  useEffect(() => () => flushPendingWrites(), []);
  if (!prompt) return null;
  const readOnly = !prompt.isUser;

  return (
    <div className="modal-mode">
      <Modal
        title={Locale.Settings.Prompt.EditModal.Title}
        onClose={onClose}
        actions={[<IconButton key="confirm" onClick={onClose} text={Locale.UI.Confirm} bordered />]}
      >
        <div className={styles["edit-prompt-modal"]}>
          <input
            type="text"
            value={prompt.title}
            readOnly={readOnly}
            className={styles["edit-prompt-title"]}
            onChange={(e) => {
              const title = e.currentTarget.value;
              coalesceWrites(() =>
                updatePrompt(id, (p) => {
                  p.title = title;
                }),
              );
            }}
          />
          <Input
            value={prompt.content}
            readOnly={readOnly}
            className={styles["edit-prompt-content"]}
            rows={10}
            onChange={(e) => {
              const content = e.currentTarget.value;
              coalesceWrites(() =>
                updatePrompt(id, (p) => {
                  p.content = content;
                }),
              );
            }}
          />
        </div>
      </Modal>
    </div>
  );
}
