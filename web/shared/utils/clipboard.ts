import { Locale } from "../locales/locale";
import { toast } from "../ui/toast";

/** Copies through the clipboard API, falling back to the copy command; never rejects. */
export async function copyText(text: string): Promise<void> {
  try {
    if (!navigator.clipboard) throw new Error("no clipboard");
    await navigator.clipboard.writeText(text);
    return;
  } catch {
    // Refused or unavailable: try the copy command below.
  }
  const area = document.createElement("textarea");
  area.value = text;
  document.body.appendChild(area);
  area.focus();
  area.select();
  try {
    document.execCommand("copy");
  } catch {
    toast(Locale.Copy.Failed);
  }
  area.remove();
}

/** Copies unless the user has text selected anywhere; true when a copy was started. */
export function copyUnlessSelecting(_element: Element | null, text: string): boolean {
  const selection = document.getSelection();
  if (selection && selection.type === "Range") return false;
  void copyText(text);
  return true;
}
