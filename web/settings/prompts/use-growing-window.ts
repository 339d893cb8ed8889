// How many rows of a long list to draw: a page at first, one more page each time the end of
// what is drawn comes near the bottom of the scrolling list, so a keystroke never draws
// thousands of rows.
import { useEffect, useRef, useState } from "react";

export const ROWS_PER_PAGE = 50;

export function useGrowingWindow(total: number, resetKey: unknown) {
  const [limit, setLimit] = useState(ROWS_PER_PAGE);
  const [shownKey, setShownKey] = useState(resetKey);
  const listRef = useRef<HTMLDivElement | null>(null);
  const endRef = useRef<HTMLDivElement | null>(null);

  // A new search starts again from the first page.
  if (shownKey !== resetKey) {
    setShownKey(resetKey);
    setLimit(ROWS_PER_PAGE);
  }

  // Without an observer (an old engine, a test page) every row is drawn.
  const shownLimit = typeof IntersectionObserver === "undefined" ? total : limit;
  const hasMore = shownLimit < total;
  useEffect(() => {
    const end = endRef.current;
    if (!hasMore || !end) return;
    // Watched against the list itself, with room below it: an end marker exactly on the edge of
    // the scrolled area may count as outside it once row heights add up to fractions of a pixel.
    const observer = new IntersectionObserver(
      (entries) => {
        if (entries.some((entry) => entry.isIntersecting)) setLimit((n) => n + ROWS_PER_PAGE);
      },
      { root: listRef.current, rootMargin: "0px 0px 200px 0px" },
    );
    observer.observe(end);
    return () => observer.disconnect();
  }, [hasMore, limit]);

  return { limit: shownLimit, listRef, endRef, hasMore };
}
