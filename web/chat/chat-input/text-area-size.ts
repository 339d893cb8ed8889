// The chat input's height: it grows with its text from its least to its most rows. The height is
// measured on a hidden copy of the field that is given only as much of the text as decides it: the
// lines that fill the most rows, cut to a few thousand characters. A copy of the whole text, as
// autosizing libraries keep, made the engine lay out a pasted megabyte twice more.

/** What of the field's look decides how its text wraps; the copy takes these from the field. */
const SIZING_PROPERTIES = [
  "box-sizing",
  "width",
  "font-family",
  "font-size",
  "font-style",
  "font-weight",
  "font-variant",
  "letter-spacing",
  "line-height",
  "padding-top",
  "padding-bottom",
  "padding-left",
  "padding-right",
  "border-top-width",
  "border-bottom-width",
  "border-left-width",
  "border-right-width",
  "border-style",
  "tab-size",
  "text-indent",
  "text-transform",
  "text-rendering",
  "white-space",
  "word-break",
  "word-spacing",
  "overflow-wrap",
  "direction",
] as const;

const HIDDEN = {
  position: "absolute",
  top: "0",
  left: "0",
  visibility: "hidden",
  overflow: "hidden",
  height: "0",
  "min-height": "0",
  "max-height": "none",
  "z-index": "-1000",
  "pointer-events": "none",
} as const;

/** The characters first given to the copy; more only when they make fewer than the most rows. */
export const FIRST_SAMPLE_CHARS = 4096;

/**
 * The start of `text` that makes as many rows as the whole text does, as far as `maxRows`: its
 * first `maxRows` lines, cut to `chars` characters. `whole` when nothing of those lines was cut,
 * so the sample's rows are the text's; otherwise the sample may make fewer rows than the text.
 */
export function sizingSample(text: string, maxRows: number, chars: number): { sample: string; whole: boolean } {
  let end = -1;
  for (let line = 0; line < maxRows; line++) {
    end = text.indexOf("\n", end + 1);
    if (end === -1) {
      end = text.length;
      break;
    }
  }
  const cut = Math.min(end, chars);
  return { sample: text.slice(0, cut), whole: cut === end };
}

let copy: HTMLTextAreaElement | null = null;

function measuringCopy(): HTMLTextAreaElement {
  if (!copy) {
    copy = document.createElement("textarea");
    copy.setAttribute("aria-hidden", "true");
    copy.tabIndex = -1;
  }
  if (!copy.isConnected) document.body.append(copy);
  return copy;
}

/** The height, in CSS pixels for the field's own `height`, that shows `text` in `minRows` to `maxRows` rows. */
export function textAreaHeight(field: HTMLTextAreaElement, text: string, minRows: number, maxRows: number): number {
  const style = getComputedStyle(field);
  const measure = measuringCopy();
  for (const name of SIZING_PROPERTIES) measure.style.setProperty(name, style.getPropertyValue(name));
  for (const [name, value] of Object.entries(HIDDEN)) measure.style.setProperty(name, value, "important");
  const padding = parseFloat(style.paddingTop) + parseFloat(style.paddingBottom);
  const border = parseFloat(style.borderTopWidth) + parseFloat(style.borderBottomWidth);
  measure.value = "x";
  const row = measure.scrollHeight - padding;
  const shown = text || field.placeholder || "x";
  let content = 0;
  for (let chars = FIRST_SAMPLE_CHARS; ; chars *= 4) {
    const { sample, whole } = sizingSample(shown, maxRows, chars);
    measure.value = sample;
    content = measure.scrollHeight - padding;
    if (whole || content >= row * maxRows) break;
  }
  measure.value = "";
  const rows = Math.min(row * maxRows, Math.max(row * minRows, content));
  return style.boxSizing === "border-box" ? rows + padding + border : rows;
}
