// Address of one 64-pixel emoji image at the image service named by the build settings.
import { getEmojiImageBase } from "../../shared/config/build-settings";

export function emojiImageUrl(unified: string, style: string): string {
  return `${getEmojiImageBase()}/emoji-datasource-apple/14.0.0/img/${style}/64/${unified}.png`;
}
