import { Locale } from "../locales/locale";
import { followDownloadEnds } from "../utils/download-report";
import { toast } from "./toast";

/** Toasts how each download of the desktop window ended; returns the way to stop. */
export function showDownloadReports(): () => void {
  return followDownloadEnds((end) => toast(end === "finished" ? Locale.Download.Success : Locale.Download.Failed));
}
