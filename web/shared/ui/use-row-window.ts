// Which rows of a long list to draw: those in and near the scrolled view, with the height of the
// others kept as space above and below them. A keystroke or a delete then draws a screenful of
// rows wherever the list is scrolled, and the scroll bar spans the whole list from the start.
import { useLayoutEffect, useMemo, useRef, useState, type RefObject, type UIEvent } from "react";

/** Height taken for a row that has not been drawn yet, until some rows have been measured. */
export const ESTIMATED_ROW_HEIGHT = 60;
/** How far beyond the view, above and below it, rows are drawn too. */
export const OVERSCAN = 400;

export interface RowSpan {
  /** First drawn row. */
  start: number;
  /** Row after the last drawn one. */
  end: number;
  /** Space of the rows above the drawn ones, and below them. */
  before: number;
  after: number;
}

/** The rows reaching into the view widened by `overscan` on both sides, scrolled to `top`. */
export function rowSpan(heights: readonly number[], top: number, height: number, overscan: number): RowSpan {
  let total = 0;
  for (const h of heights) total += h;
  // A list that shrank below the view (a delete at its end) is shown from its last screenful.
  const from = Math.min(top, Math.max(0, total - height)) - overscan;
  const to = from + overscan + height + overscan;
  let i = 0;
  let y = 0;
  while (i < heights.length && y + heights[i] <= from) y += heights[i++];
  const start = i;
  const before = y;
  while (i < heights.length && y < to) y += heights[i++];
  return { start, end: i, before, after: total - y };
}

interface View {
  top: number;
  height: number;
}

export interface RowWindowOptions {
  /** The element that scrolls the list, when it is not the list itself (a page's body). */
  scroller?: RefObject<HTMLElement | null>;
  /** Lists shorter than this are drawn whole. */
  drawWholeBelow?: number;
  /** Height taken for a row that has not been drawn yet, until some rows have been measured. */
  estimatedRowHeight?: number;
}

/**
 * The span of `keys` to draw in the list under `listRef`, whose drawn rows carry their key in
 * `data-row-key`. A change of `resetKey` (a new search) starts again from the top; a change of
 * `content` (an edit) has the drawn rows measured again. The list scrolls itself (give it
 * `onScroll`) unless `scroller` names the element that does.
 */
export function useRowWindow(
  keys: readonly string[],
  resetKey: unknown,
  content: unknown,
  { scroller, drawWholeBelow = 0, estimatedRowHeight = ESTIMATED_ROW_HEIGHT }: RowWindowOptions = {},
) {
  const listRef = useRef<HTMLDivElement | null>(null);
  const windowed = keys.length >= drawWholeBelow;
  // Measured heights by key, filled in as rows are drawn; the list keeps its rows' heights.
  const [heights, setHeights] = useState<ReadonlyMap<string, number>>(() => new Map());
  // Until the list is laid out, the window's height stands in for the view's.
  const [view, setView] = useState<View>(() => ({
    top: 0,
    height: typeof window === "undefined" ? 800 : window.innerHeight,
  }));
  const [shownKey, setShownKey] = useState(resetKey);
  if (shownKey !== resetKey) {
    setShownKey(resetKey);
    if (!scroller) setView((v) => ({ ...v, top: 0 }));
  }

  useLayoutEffect(() => {
    if (!scroller && listRef.current) listRef.current.scrollTop = 0;
  }, [resetKey, scroller]);

  // An outside scroller: the view is the part of it on screen, in the list's own coordinates.
  useLayoutEffect(() => {
    const box = scroller?.current;
    const list = listRef.current;
    if (!windowed || !box || !list) return;
    const measure = () => {
      const top = box.getBoundingClientRect().top - list.getBoundingClientRect().top;
      const height = box.clientHeight;
      setView((v) => (v.top === top && v.height === height ? v : { top, height }));
    };
    measure();
    box.addEventListener("scroll", measure, { passive: true });
    const resize = new ResizeObserver(measure);
    resize.observe(box);
    return () => {
      box.removeEventListener("scroll", measure);
      resize.disconnect();
    };
  }, [scroller, windowed, keys.length]);

  // Worked out again only when the rows, the view or a measured height change: an edit that
  // keeps every row in its place costs no pass over a long list.
  const span = useMemo(() => {
    if (!windowed) return { start: 0, end: keys.length, before: 0, after: 0 };
    let measuredTotal = 0;
    for (const h of heights.values()) measuredTotal += h;
    const estimate = heights.size > 0 ? measuredTotal / heights.size : estimatedRowHeight;
    return rowSpan(
      keys.map((key) => heights.get(key) ?? estimate),
      view.top,
      view.height,
      OVERSCAN,
    );
  }, [keys, view, heights, windowed, estimatedRowHeight]);

  // Rows drawn for the first time, or grown or shrunk since, are measured whenever the list or
  // the drawn span changes; their true heights then place the rows around them.
  useLayoutEffect(() => {
    const list = listRef.current;
    if (!list || !windowed) return;
    const changed: [string, number][] = [];
    for (const row of list.querySelectorAll<HTMLElement>(":scope > [data-row-key]")) {
      const key = row.dataset.rowKey!;
      const height = row.offsetHeight;
      if (height > 0 && height !== heights.get(key)) changed.push([key, height]);
    }
    const viewHeight = list.clientHeight;
    if (!scroller && viewHeight > 0 && viewHeight !== view.height) setView((v) => ({ ...v, height: viewHeight }));
    if (changed.length > 0) setHeights((known) => new Map([...known, ...changed]));
  }, [keys, content, span.start, span.end, view.height, heights, windowed, scroller]);

  const onScroll = (e: UIEvent<HTMLDivElement>) => {
    const { scrollTop, clientHeight } = e.currentTarget;
    setView((v) => (v.top === scrollTop && v.height === clientHeight ? v : { top: scrollTop, height: clientHeight }));
  };

  return { span, listRef, onScroll };
}
