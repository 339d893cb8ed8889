import { useLayoutEffect, useRef, useState, type RefObject } from "react";
import type { Mode } from "../../engine/records";
import { ModeCard, type ModeCardProps } from "./ModeCard";
import { rowWindow, WINDOW_FROM, type RowWindow } from "./row-window";

export interface ModeListProps extends Omit<ModeCardProps, "mode" | "animate"> {
  modes: readonly Mode[];
  /** The element that scrolls the list (the page body). */
  scroller: RefObject<HTMLElement | null>;
}

// A first guess of one card's height with its border; the drawn cards correct it.
const GUESSED_ROW = 91;

/**
 * One card per mode. A long list draws only the cards on screen and a few around them, with the
 * room of the others kept above and below, so ten thousand modes cost what a screenful does.
 */
export function ModeList({ modes, scroller, ...actions }: ModeListProps) {
  const list = useRef<HTMLDivElement>(null);
  const [rowHeight, setRowHeight] = useState(GUESSED_ROW);
  const [view, setView] = useState({ top: 0, height: 800 });
  // Cards that come in while scrolling would slide in one by one; only the first draw animates.
  const [scrolled, setScrolled] = useState(false);
  const windowed = modes.length >= WINDOW_FROM;

  useLayoutEffect(() => {
    const box = scroller.current;
    const own = list.current;
    if (!windowed || !box || !own) return;
    const measure = () => {
      const listTop = own.getBoundingClientRect().top - box.getBoundingClientRect().top + box.scrollTop;
      setView({ top: box.scrollTop - listTop, height: box.clientHeight });
    };
    const onScroll = () => {
      setScrolled(true);
      measure();
    };
    measure();
    box.addEventListener("scroll", onScroll, { passive: true });
    const resize = new ResizeObserver(measure);
    resize.observe(box);
    return () => {
      box.removeEventListener("scroll", onScroll);
      resize.disconnect();
    };
  }, [scroller, windowed, modes.length]);

  // The distance between two drawn cards is a row, margins and borders included.
  useLayoutEffect(() => {
    const cards = list.current?.children;
    if (!windowed || !cards || cards.length < 2) return;
    const measured = (cards[1] as HTMLElement).offsetTop - (cards[0] as HTMLElement).offsetTop;
    if (measured > 0 && Math.abs(measured - rowHeight) > 0.5) setRowHeight(measured);
  }, [windowed, rowHeight, modes, view]);

  const shown: RowWindow = windowed ? rowWindow(modes.length, rowHeight, view.top, view.height) : { start: 0, end: modes.length };
  const padding = windowed
    ? { paddingTop: shown.start * rowHeight, paddingBottom: (modes.length - shown.end) * rowHeight }
    : undefined;
  return (
    <div ref={list} data-testid="mode-list" data-count={modes.length} style={padding}>
      {modes.slice(shown.start, shown.end).map((mode) => (
        <ModeCard key={mode.id} mode={mode} animate={!scrolled} {...actions} />
      ))}
    </div>
  );
}
