// The command palette's open state. It lives beneath every feature because the layers the palette
// covers (dialogs, pages, the chat input) must tell when a key press is the palette's instead.
import { createSpotlight } from "@mantine/spotlight";

export const [paletteStore, palette] = createSpotlight();

export function isPaletteOpen(): boolean {
  return paletteStore.getState().opened;
}
