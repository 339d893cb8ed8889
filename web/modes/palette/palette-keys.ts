// The open palette holds the keyboard. From the moment it opens until its search field holds the
// focus, key presses would still reach whatever had the focus beneath (the chat input sends its
// draft on Enter), and a page that mounts beneath it can take the focus away (the chat input of a
// new conversation focuses itself). So while the palette is open, focus that lands beneath goes
// back to its search field, and keys aimed outside it are held for it: typed text goes into the
// query and an Enter after it runs the chosen command once the field has the focus, as if the
// field had had it all along; Escape closes the palette; every other key is dropped. Inside it,
// an Enter with no action to run is dropped too: the library would look for the selected action in
// a list that is not drawn, and throw.
import { isPaletteOpen, palette, paletteStore } from "../../shared/utils/palette-state";

const PALETTE = ".mantine-Spotlight-content";

export interface TypedAhead {
  text: string;
  enter: boolean;
}

let typedAhead: TypedAhead = { text: "", enter: false };

function inPalette(target: EventTarget | null): boolean {
  return target instanceof Element && target.closest(PALETTE) !== null;
}

function isText(event: KeyboardEvent): boolean {
  return !event.ctrlKey && !event.metaKey && !event.altKey && [...event.key].length === 1;
}

function nothingToRun(event: KeyboardEvent): boolean {
  const content = (event.target as Element).closest(PALETTE);
  return (
    (event.code === "Enter" || event.code === "NumpadEnter") && !content?.querySelector("[data-action][data-selected]")
  );
}

function holdKey(event: KeyboardEvent): void {
  if (!isPaletteOpen()) return;
  if (inPalette(event.target)) {
    if (nothingToRun(event)) {
      event.preventDefault();
      event.stopImmediatePropagation();
    }
    return;
  }
  event.preventDefault();
  event.stopImmediatePropagation();
  if (event.key === "Escape") palette.close();
  else if (typedAhead.enter) return;
  else if (event.code === "Enter" || event.code === "NumpadEnter") typedAhead.enter = true;
  else if (isText(event)) typedAhead.text += event.key;
}

function keepFocus(event: FocusEvent): void {
  if (!isPaletteOpen() || inPalette(event.target)) return;
  document.querySelector<HTMLInputElement>(`${PALETTE} input`)?.focus({ preventScroll: true });
}

/** What was typed since the palette opened and before its search field took the focus. */
export function takeTypedAhead(): TypedAhead {
  const taken = typedAhead;
  typedAhead = { text: "", enter: false };
  return taken;
}

/** Keeps keys and focus in the palette while it is open; returns the uninstaller. */
export function holdKeysBeneathPalette(): () => void {
  window.addEventListener("keydown", holdKey, true);
  window.addEventListener("focusin", keepFocus, true);
  // Text held for a palette that closed before its field took the focus belongs to nothing.
  const unsubscribe = paletteStore.subscribe((state) => {
    if (!state.opened) takeTypedAhead();
  });
  return () => {
    window.removeEventListener("keydown", holdKey, true);
    window.removeEventListener("focusin", keepFocus, true);
    unsubscribe();
  };
}
