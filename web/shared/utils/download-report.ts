import { Locale } from "../locales/locale";
import { toast } from "../ui/toast";

// The desktop shell ends each download of the page with this document event ("finished" or
// "failed"); a browser sends none and shows its downloads itself.
export const DOWNLOAD_EVENT = "tallowmere-download";

/** Toasts how each download reported by the desktop shell ended; returns the way to stop. */
export function showDownloadReports(): () => void {
  const report = (event: Event) => {
    const end = (event as CustomEvent<unknown>).detail;
    if (end === "finished") toast(Locale.Download.Success);
    else if (end === "failed") toast(Locale.Download.Failed);
  };
  document.addEventListener(DOWNLOAD_EVENT, report);
  return () => document.removeEventListener(DOWNLOAD_EVENT, report);
}
