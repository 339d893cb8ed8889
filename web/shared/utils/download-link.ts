import { awaitDownloadStart } from "./download-report";
import { safeFileName } from "./file-name";

/** Downloads what `address` holds under a safe form of `fileName`, through a link the page clicks. */
export function downloadFrom(address: string, fileName: string): void {
  const link = document.createElement("a");
  link.href = address;
  link.download = safeFileName(fileName);
  link.style.display = "none";
  document.body.appendChild(link);
  link.click();
  link.remove();
  awaitDownloadStart();
}
