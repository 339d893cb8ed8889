// A window event that opens the export dialog, as the palette's "export" command does; the
// browser tests use it to reach the dialog without the palette.
import { useEffect } from "react";

export const OPEN_EXPORT_EVENT = "tallowmere:open-export";

export function useOpenExportEvent(open: () => void): void {
  useEffect(() => {
    window.addEventListener(OPEN_EXPORT_EVENT, open);
    return () => window.removeEventListener(OPEN_EXPORT_EVENT, open);
  }, [open]);
}
