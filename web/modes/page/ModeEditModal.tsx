import { useEffect } from "react";
import { useNavigate } from "react-router";
import { PagePath } from "../../shared/constants";
import { Locale } from "../../shared/locales/locale";
import { IconButton } from "../../shared/ui/IconButton";
import { CopyIcon, DownloadIcon } from "../../shared/ui/icons";
import { Modal } from "../../shared/ui/modal";
import type { Mode } from "../../engine/records";
import { coalesceWrites, flushPendingWrites } from "../../engine/stored/write-pace";
import { startWithSeeds } from "../registry/mode-registry";
import { cloneFields } from "./clone-mode";
import { downloadMode } from "./mode-files";
import { useModeStore } from "./mode-store";
import { ModeConfig } from "./ModeConfig";

export interface ModeEditModalProps {
  mode: Mode;
  onClose: () => void;
}

/**
 * Every change in the editor is applied at once, but the document of all modes is written when
 * the typing pauses, the page is hidden or left, or the editor closes: with thousands of modes a
 * whole write per key would make typing lag.
 */
export function ModeEditModal({ mode, onClose }: ModeEditModalProps) {
  const navigate = useNavigate();
  useEffect(() => () => flushPendingWrites(), []);
  const readonly = Boolean(mode.builtin);
  // A copy made before the built-in's seeds have come would stay without them for good.
  const clone = () =>
    startWithSeeds(mode, (ready) => {
      navigate(PagePath.Modes);
      useModeStore.getState().create(cloneFields(ready));
      onClose();
    });
  return (
    <div className="modal-mode">
      <Modal
        title={Locale.Mode.EditModal.Title(readonly)}
        onClose={onClose}
        actions={[
          <IconButton
            key="download"
            icon={<DownloadIcon />}
            text={Locale.Mode.EditModal.Download}
            bordered
            onClick={() => void downloadMode(mode)}
          />,
          <IconButton key="clone" icon={<CopyIcon />} text={Locale.Mode.EditModal.Clone} bordered onClick={clone} />,
        ]}
      >
        <ModeConfig
          mode={mode}
          readonly={readonly}
          updateMode={(mutator) => coalesceWrites(() => useModeStore.getState().updateMode(mode.id, mutator))}
        />
      </Modal>
    </div>
  );
}
