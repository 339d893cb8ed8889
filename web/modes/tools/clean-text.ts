// Shared clean-up steps of the text tools that take pasted PDF, web or chat text.

/** Full-width forms of "!" to "~" become their ASCII characters. */
export function toHalfWidth(text: string): string {
  return text.replace(/[\uFF01-\uFF5E]/g, (ch) => String.fromCharCode(ch.charCodeAt(0) - 0xfee0));
}

export function cleanText(text: string): string {
  return toHalfWidth(
    text
      .replace(/\s{2,}/g, "\n")
      .trim()
      .replace(/[·•\-◦] /g, "")
      .replace(/\[\d{1,3}\]/g, "")
      .replace(/\{\d{1,2}\}/g, "")
      .replace(/\([a-z]\)\s/g, "")
      // A word split at a line end is joined again.
      .replace(/-(?:\r\n|\r|\n)/g, ""),
  )
    .replace(/\u3000/g, " ")
    .replace(/[\u201C\u201D]/g, '"')
    .replace(/[\u2018\u2019]/g, "'");
}
