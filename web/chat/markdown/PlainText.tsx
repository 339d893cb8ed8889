// A text not drawn as Markdown (too long, or its parse failed or ran out of time), or not yet:
// shown as it was written and drawn in parts, so that even a megabyte on one line lays out in a
// moment. The message itself stays whole.
import { useState } from "react";
import { Locale } from "../../shared/locales/locale";
import { formatNumber } from "../../shared/locales/number-format";
import { errorEnding } from "../../engine/reply/reply-states";

/** Characters drawn at first and added by each press of the button below the text. */
export const PLAIN_PART_LENGTH = 20_000;

const PRE_STYLE = {
  whiteSpace: "pre-wrap",
  overflowWrap: "anywhere",
  wordBreak: "break-all",
  margin: 0,
  fontFamily: "inherit",
  background: "transparent",
  color: "inherit",
  padding: 0,
  maxHeight: "none",
} as const;

/**
 * `busy`: shown while the text's Markdown is still being parsed. `whole`: every character at once
 * and no button, for a view that is read back or pictured (share, export).
 */
export function PlainText({ text, busy = false, whole = false }: { text: string; busy?: boolean; whole?: boolean }) {
  const [shown, setShown] = useState(PLAIN_PART_LENGTH);
  const rest = whole ? 0 : text.length - shown;
  // A text shown in part still shows how it ended: a stopped or failed reply's error block.
  const ending = rest > 0 ? errorEnding(text) : null;
  return (
    <div className="plain-text" dir="auto" aria-busy={busy || undefined}>
      <pre style={PRE_STYLE}>{rest > 0 ? text.slice(0, shown) : text}</pre>
      {rest > 0 && (
        <button type="button" className="plain-text-more" onClick={() => setShown((n) => n + PLAIN_PART_LENGTH)}>
          {Locale.Labels.ShowMore(formatNumber(rest))}
        </button>
      )}
      {ending && text.length - ending.length >= shown && <pre style={PRE_STYLE}>{ending}</pre>}
    </div>
  );
}
