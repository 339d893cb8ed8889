import { useEffect, useMemo, useState, type RefObject } from "react";
import type { Mode } from "../../engine/records";
import { useRowWindow } from "../../shared/ui/use-row-window";
import { ModeCard, type ModeCardProps } from "./ModeCard";

export interface ModeListProps extends Omit<ModeCardProps, "mode" | "animate"> {
  modes: readonly Mode[];
  /** The element that scrolls the list (the page body). */
  scroller: RefObject<HTMLElement | null>;
}

/** Lists shorter than this are drawn whole: cheap, and every card stays in the page. */
export const WINDOW_FROM = 200;
// A first guess of one card's height with its border; the drawn cards correct it.
const GUESSED_ROW = 91;

/**
 * One card per mode. A long list draws only the cards on screen and a few around them, with the
 * room of the others kept above and below, so ten thousand modes cost what a screenful does.
 */
export function ModeList({ modes, scroller, ...actions }: ModeListProps) {
  const keys = useMemo(() => modes.map((mode) => mode.id), [modes]);
  const { span, listRef } = useRowWindow(keys, null, modes, {
    scroller,
    drawWholeBelow: WINDOW_FROM,
    estimatedRowHeight: GUESSED_ROW,
  });
  // Cards that come in while scrolling would slide in one by one; only the first draw animates.
  const [scrolled, setScrolled] = useState(false);
  const windowed = modes.length >= WINDOW_FROM;
  useEffect(() => {
    const box = scroller.current;
    if (!box || !windowed || scrolled) return;
    const onScroll = () => setScrolled(true);
    box.addEventListener("scroll", onScroll, { passive: true, once: true });
    return () => box.removeEventListener("scroll", onScroll);
  }, [scroller, windowed, scrolled]);

  // Padding rather than spacer rows, so the first and last drawn cards keep their rounded corners.
  const padding = span.before || span.after ? { paddingTop: span.before, paddingBottom: span.after } : undefined;
  return (
    <div ref={listRef} data-testid="mode-list" data-count={modes.length} style={padding}>
      {modes.slice(span.start, span.end).map((mode) => (
        <ModeCard key={mode.id} mode={mode} animate={!scrolled} {...actions} />
      ))}
    </div>
  );
}
