// The export dialog of the chat page, shown while the exporting flag is set.
import { Locale } from "../../shared/locales/locale";
import { Modal } from "../../shared/ui/modal";
import { isExportingAtom, useAtom } from "../../engine/atoms";
import { ExportPanel } from "./ExportPanel";

export function ExportDialog() {
  const [isExporting, setIsExporting] = useAtom(isExportingAtom);
  if (!isExporting) return null;
  return (
    <div className="modal-mode">
      <Modal title={Locale.Export.Title} onClose={() => setIsExporting(false)}>
        <div style={{ height: "100%" }}>
          <ExportPanel />
        </div>
      </Modal>
    </div>
  );
}
