// The prompt library dialog: list, fuzzy search, add, delete, edit and copy. A delete shows at
// once; the document of all prompts is written when the user pauses, the page is hidden or left,
// or the dialog closes, so deleting from a long library costs no whole write per press.
import { useEffect, useMemo, useState } from "react";
import { coalesceWrites, flushPendingWrites } from "../../engine/stored/write-pace";
import { Locale } from "../../shared/locales/locale";
import { IconButton } from "../../shared/ui/IconButton";
import { AddIcon, CopyIcon, DeleteIcon, EditIcon } from "../../shared/ui/icons";
import { Modal } from "../../shared/ui/modal";
import { copyOrSayFailed } from "../../shared/ui/copy-notice";
import styles from "../settings.module.css";
import { promptSearchIndex } from "./prompt-search-index";
import { promptIds, usePromptStore } from "./prompt-store";
import { PromptEditModal } from "./PromptEditModal";
import { useRowWindow } from "../../shared/ui/use-row-window";

export function PromptListModal({ onClose }: { onClose: () => void }) {
  const prompts = usePromptStore((s) => s.prompts);
  const { add, remove } = usePromptStore.getState();
  const [searchText, setSearchText] = useState("");
  const [editingId, setEditingId] = useState<string>();
  useEffect(() => () => flushPendingWrites(), []);

  // Worked out again after a delete or an edit too, and shown as stored, so the hits never show
  // a stale prompt.
  const hits = useMemo(
    () =>
      searchText.length > 0
        ? promptSearchIndex
            .search(searchText)
            .flatMap((hit) => (Object.hasOwn(prompts, hit.id) ? [prompts[hit.id]] : []))
        : null,
    [searchText, prompts],
  );
  const ids = promptIds(prompts);
  const keys = useMemo(() => (hits ? hits.map((prompt) => prompt.id) : ids), [hits, ids]);
  const { span, listRef, onScroll } = useRowWindow(keys, searchText, prompts);
  const shown = hits ? hits.slice(span.start, span.end) : ids.slice(span.start, span.end).map((id) => prompts[id]);

  const addOne = () => {
    const id = add({ title: "Empty Prompt", content: "Empty Prompt Content" });
    setEditingId(id);
  };

  return (
    <div className="modal-mode">
      <Modal
        title={Locale.Settings.Prompt.Modal.Title}
        onClose={onClose}
        actions={[
          <IconButton key="add" onClick={addOne} icon={<AddIcon />} bordered text={Locale.Settings.Prompt.Modal.Add} />,
        ]}
      >
        <div className={styles["user-prompt-modal"]}>
          <input
            type="text"
            className={styles["user-prompt-search"]}
            placeholder={Locale.Settings.Prompt.Modal.Search}
            value={searchText}
            onChange={(e) => setSearchText(e.currentTarget.value)}
          />
          <div className={styles["user-prompt-list"]} ref={listRef} onScroll={onScroll}>
            {span.before > 0 && <div style={{ height: span.before }} />}
            {shown.map((prompt) => (
              <div className={styles["user-prompt-item"]} key={prompt.id} data-row-key={prompt.id}>
                <div className={styles["user-prompt-header"]}>
                  <div className={styles["user-prompt-title"]}>{prompt.title}</div>
                  <div className={styles["user-prompt-content"] + " one-line"}>{prompt.content}</div>
                </div>
                <div className={styles["user-prompt-buttons"]}>
                  <IconButton
                    icon={<DeleteIcon />}
                    className={styles["user-prompt-button"]}
                    title={Locale.Chat.Actions.Delete}
                    onClick={() => coalesceWrites(() => remove(prompt.id))}
                  />
                  <IconButton
                    icon={<EditIcon />}
                    className={styles["user-prompt-button"]}
                    title={Locale.UI.Edit}
                    onClick={() => setEditingId(prompt.id)}
                  />
                  <IconButton
                    icon={<CopyIcon />}
                    className={styles["user-prompt-button"]}
                    title={Locale.Chat.Actions.Copy}
                    onClick={() => void copyOrSayFailed(prompt.content)}
                  />
                </div>
              </div>
            ))}
            {span.after > 0 && <div style={{ height: span.after }} />}
          </div>
        </div>
      </Modal>
      {editingId !== undefined && <PromptEditModal id={editingId} onClose={() => setEditingId(undefined)} />}
    </div>
  );
}
