// The PNG card: drawn by html-to-image, then copied as an image or downloaded.
import { toBlob, toPng } from "html-to-image";
import { Locale } from "../../shared/locales/locale";
import { confirmDialog } from "../../shared/ui/confirm-dialog";
import { openImagePreview } from "../../shared/ui/image-preview";
import { toast } from "../../shared/ui/toast";
import { downloadFrom } from "../../shared/utils/download-link";
import { isMobileScreen } from "../../shared/utils/screen";

// A picture of the card that cannot be loaded (say, a missing logo) is left blank instead of
// failing the whole card.
const BLANK_PIXEL =
  "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=";
// Controls inside a message (a diagram's "Draw diagram") are for the preview, not the picture.
const DRAW_OPTIONS = {
  imagePlaceholder: BLANK_PIXEL,
  filter: (node: HTMLElement) => !(node instanceof HTMLButtonElement && node.closest(".markdown-body")),
};

/** The longest side html-to-image draws; a larger card is shrunk to fit it. */
export const CARD_SIDE_LIMIT = 16_384;

/** The scale the card's picture gets: 1 when it fits, less when the limit shrinks it. */
export function cardScale(width: number, height: number, pixelRatio = window.devicePixelRatio || 1): number {
  const longest = Math.max(width, height) * pixelRatio;
  return longest > CARD_SIDE_LIMIT ? CARD_SIDE_LIMIT / longest : 1;
}

/** Whether the card's picture is drawn at full scale, so no one needs to be asked. */
export function cardFits(element: HTMLElement): boolean {
  return cardScale(element.offsetWidth, element.offsetHeight) >= 1;
}

/** A card that would be shrunk is saved only when the user, told by how much, agrees. */
export async function agreesToCardScale(element: HTMLElement): Promise<boolean> {
  const scale = cardScale(element.offsetWidth, element.offsetHeight);
  return scale >= 1 || confirmDialog(Locale.Export.CardScaled(Math.floor(scale * 100)));
}

/**
 * Call within the click (or the confirming click) that asks for it: the desktop window's engine
 * refuses a clipboard write that starts after an await, so the write starts at once and is handed
 * the picture still being drawn.
 */
export async function copyImageCard(element: HTMLElement): Promise<void> {
  toast(Locale.Export.Image.Toast);
  const picture = toBlob(element, DRAW_OPTIONS).then((blob) => {
    if (!blob) throw new Error("the card drew no picture");
    return blob;
  });
  try {
    await navigator.clipboard.write([new ClipboardItem({ "image/png": picture })]);
    toast(Locale.Copy.Success);
  } catch (error) {
    console.error("[Copy Image] ", error);
    toast(Locale.Copy.Failed);
  }
}

export async function downloadImageCard(
  element: HTMLElement,
  fileName: string,
  mobile = isMobileScreen,
): Promise<void> {
  toast(Locale.Export.Image.Toast);
  try {
    const address = await toPng(element, DRAW_OPTIONS);
    if (!address) return;
    if (mobile) {
      openImagePreview(address);
      return;
    }
    downloadFrom(address, fileName);
  } catch (error) {
    console.error("[Download Image] ", error);
    toast(Locale.Download.Failed);
  }
}
