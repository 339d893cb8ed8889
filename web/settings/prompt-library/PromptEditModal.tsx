// Edits one prompt in place: every keystroke is stored and re-indexed at once.
import { Locale } from "../../shared/locales/locale";
import { IconButton } from "../../shared/ui/IconButton";
import { Input } from "../../shared/ui/Input";
import { Modal } from "../../shared/ui/modal";
import styles from "../settings.module.css";
import { usePromptStore } from "./prompt-store";

export function PromptEditModal({ id, onClose }: { id: string; onClose: () => void }) {
  const prompt = usePromptStore((s) => s.get(id));
  const updatePrompt = usePromptStore((s) => s.updatePrompt);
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
              updatePrompt(id, (p) => {
                p.title = title;
              });
            }}
          />
          <Input
            value={prompt.content}
            readOnly={readOnly}
            className={styles["edit-prompt-content"]}
            rows={10}
            onChange={(e) => {
              const content = e.currentTarget.value;
              updatePrompt(id, (p) => {
                p.content = content;
              });
            }}
          />
        </div>
      </Modal>
    </div>
  );
}
