import { downloadFrom } from "./download-link";

/** Downloads the text as a UTF-8 file with the given name (made safe for a file system). */
export async function saveTextFile(text: string, fileName: string): Promise<void> {
  downloadFrom("data:text/plain;charset=utf-8," + encodeURIComponent(text), fileName);
}

/** The chosen file is larger than the caller takes; it was not read. */
export class FileTooLargeError extends Error {
  readonly name = "FileTooLargeError";
  constructor(readonly size: number) {
    super(`file of ${size} bytes`);
  }
}

/**
 * Lets the user choose a JSON file and resolves with its text; closing the chooser never settles.
 * A file of more than `maxBytes` is refused by its size before anything of it is read.
 */
export function pickJsonFile(maxBytes = Number.POSITIVE_INFINITY): Promise<string> {
  return new Promise<string>((resolve, reject) => {
    const input = document.createElement("input");
    input.type = "file";
    input.accept = "application/json";
    input.onchange = () => {
      const file = input.files?.[0];
      if (!file) return;
      if (file.size > maxBytes) {
        reject(new FileTooLargeError(file.size));
        return;
      }
      const reader = new FileReader();
      reader.onload = () => resolve(String(reader.result ?? ""));
      reader.onerror = (event) => reject(event);
      reader.readAsText(file, "utf-8");
    };
    input.click();
  });
}
