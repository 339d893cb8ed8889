// Names of the files the page downloads, made safe before the download starts: WebKit drops a
// download whose name holds a line break before the desktop window hears of it, a NUL cuts the
// name short, and a separator makes a browser keep only what follows it.

/** The name a stem reduced to nothing is given. */
export const UNNAMED_FILE = "download";
/** Longest stem kept, in UTF-8 bytes: file systems take 255 bytes, and a copy adds " (2)". */
export const MAX_FILE_STEM_BYTES = 200;
const MAX_EXTENSION_LENGTH = 16;

// Control characters (C0, DEL, C1), line and paragraph separators, and the invisible controls of
// writing direction, which can make a name show another extension than it has.
// eslint-disable-next-line no-control-regex -- these are the characters being replaced
const CONTROLS = /[\u0000-\u001f\u007f-\u009f\u2028\u2029\u200e\u200f\u202a-\u202e\u2066-\u2069]/gu;
const SEPARATORS = /[/\\]/g;

function cleaned(part: string): string {
  return part.replace(CONTROLS, " ").replace(SEPARATORS, "_").replace(/\s+/gu, " ");
}

function withinBytes(text: string, limit: number): string {
  const encoder = new TextEncoder();
  if (encoder.encode(text).length <= limit) return text;
  let kept = "";
  let bytes = 0;
  for (const ch of text) {
    bytes += encoder.encode(ch).length;
    if (bytes > limit) break;
    kept += ch;
  }
  return kept;
}

const trimmed = (stem: string) => stem.replace(/^[\s.]+|[\s.]+$/gu, "");

/**
 * `name` ("<stem>.<extension>") as a file name any browser and the desktop window save as given:
 * control characters become spaces and separators "_", white space is collapsed, the stem loses
 * leading and trailing dots and spaces and is cut to a length file systems take, and an empty
 * stem is named `UNNAMED_FILE`.
 */
export function safeFileName(name: string): string {
  const dot = name.lastIndexOf(".");
  const hasExtension = dot >= 0 && name.length - dot - 1 <= MAX_EXTENSION_LENGTH && !/[\s/\\]/u.test(name.slice(dot));
  const extension = hasExtension ? cleaned(name.slice(dot)) : "";
  const stem = trimmed(withinBytes(trimmed(cleaned(hasExtension ? name.slice(0, dot) : name)), MAX_FILE_STEM_BYTES));
  return (stem || UNNAMED_FILE) + extension;
}
