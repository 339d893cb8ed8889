import { downloadFrom } from "../../shared/utils/download-link";

/** Downloads the text as a file through a blob address (data addresses fail for large texts). */
export function downloadTextFile(text: string, fileName: string, type = "application/json"): void {
  const url = URL.createObjectURL(new Blob([text], { type }));
  downloadFrom(url, fileName);
  setTimeout(() => URL.revokeObjectURL(url), 60_000);
}
