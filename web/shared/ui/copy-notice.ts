import { Locale } from "../locales/locale";
import { copyText } from "../utils/clipboard";
import { toast } from "./toast";

/** Copies the text; a copy that fails is told in a toast. True when the text was copied. */
export async function copyOrSayFailed(text: string): Promise<boolean> {
  const copied = await copyText(text);
  if (!copied) toast(Locale.Copy.Failed);
  return copied;
}

/** Copies unless the user has text selected anywhere; true when a copy was started. */
export function copyUnlessSelecting(_element: Element | null, text: string): boolean {
  const selection = document.getSelection();
  if (selection && selection.type === "Range") return false;
  void copyOrSayFailed(text);
  return true;
}
