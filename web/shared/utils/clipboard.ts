/**
 * The copy command on a scratch text area. The focus goes back where it was, so the keys typed
 * next still reach the field the user was in. False when nothing was copied: a command that
 * throws, or one that reports it did nothing (WebKit's answer when the key press no longer counts).
 */
function copyWithCommand(text: string): boolean {
  const focused = document.activeElement;
  const area = document.createElement("textarea");
  area.value = text;
  document.body.appendChild(area);
  area.focus({ preventScroll: true });
  area.select();
  let copied = false;
  try {
    copied = document.execCommand("copy");
  } catch {
    copied = false;
  }
  area.remove();
  if (focused instanceof HTMLElement && focused !== document.body && focused.isConnected)
    focused.focus({ preventScroll: true });
  return copied;
}

/**
 * Copies through the clipboard API, falling back to the copy command; never rejects. True when
 * the text was copied; telling the user of a failure is the caller's.
 */
export async function copyText(text: string): Promise<boolean> {
  try {
    if (!navigator.clipboard) throw new Error("no clipboard");
    await navigator.clipboard.writeText(text);
    return true;
  } catch {
    // Refused or unavailable: try the copy command below.
  }
  return copyWithCommand(text);
}
