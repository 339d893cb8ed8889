// The PNG card: drawn by html-to-image, then copied as an image or downloaded.
import { toBlob, toPng } from "html-to-image";
import { Locale } from "../../shared/locales/locale";
import { openImagePreview } from "../../shared/ui/image-preview";
import { toast } from "../../shared/ui/toast";
import { isMobileScreen } from "../../shared/utils/screen";

// A picture of the card that cannot be loaded (say, a missing logo) is left blank instead of
// failing the whole card.
const BLANK_PIXEL =
  "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=";
const DRAW_OPTIONS = { imagePlaceholder: BLANK_PIXEL };

export async function copyImageCard(element: HTMLElement): Promise<void> {
  toast(Locale.Export.Image.Toast);
  try {
    const blob = await toBlob(element, DRAW_OPTIONS);
    if (!blob) return;
    await navigator.clipboard.write([new ClipboardItem({ "image/png": blob })]);
    toast(Locale.Copy.Success);
  } catch (error) {
    console.error("[Copy Image] ", error);
    toast(Locale.Copy.Failed);
  }
}

export async function downloadImageCard(element: HTMLElement, fileName: string, mobile = isMobileScreen): Promise<void> {
  toast(Locale.Export.Image.Toast);
  try {
    const address = await toPng(element, DRAW_OPTIONS);
    if (!address) return;
    if (mobile) {
      openImagePreview(address);
      return;
    }
    const link = document.createElement("a");
    link.download = fileName;
    link.href = address;
    link.click();
  } catch (error) {
    console.error("[Download Image] ", error);
    toast(Locale.Download.Failed);
  }
}
