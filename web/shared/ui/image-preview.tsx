import { Locale } from "../locales/locale";
import { openModal } from "./modal";

export function openImagePreview(url: string): void {
  openModal({
    title: Locale.Export.Image.Modal,
    children: <img src={url} alt="preview" style={{ maxWidth: "100%" }} />,
  });
}
