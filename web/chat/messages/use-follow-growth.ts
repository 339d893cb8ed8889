import { useCallback, useEffect, useRef, type RefObject } from "react";

const END_SLACK_PX = 10;

const atEnd = (el: HTMLElement) => el.scrollTop + el.clientHeight >= el.scrollHeight - END_SLACK_PX;

/**
 * When the view was at the end of the list and the user is following it, keeps it there as rows
 * grow after they were drawn (a diagram drawn well after the reply's last scroll to the bottom).
 * Answers the list's height as its resize callback last saw it, for scroll handlers that must not
 * take a growth they have not been told of for the user scrolling away from the end.
 */
export function useFollowGrowth(scroller: RefObject<HTMLElement | null>, following: boolean): () => number {
  const follow = useRef(following);
  const seen = useRef(Number.POSITIVE_INFINITY);
  useEffect(() => {
    follow.current = following;
  }, [following]);

  useEffect(() => {
    const el = scroller.current;
    if (!el || typeof ResizeObserver === "undefined") return;
    // Where the view stood before the latest growth: a resize is seen only after it happened.
    // A scroll event can come between a growth and its resize callback (the event of the last
    // scroll to the end, say), so the position is measured against the height the callback last
    // saw, not the grown one: otherwise that event would read the view as left behind.
    seen.current = el.scrollHeight;
    let wasAtEnd = atEnd(el);
    const onScroll = () => {
      wasAtEnd = el.scrollTop + el.clientHeight >= Math.min(seen.current, el.scrollHeight) - END_SLACK_PX;
    };
    const grown = new ResizeObserver(() => {
      if (wasAtEnd && follow.current && !atEnd(el)) el.scrollTop = el.scrollHeight;
      seen.current = el.scrollHeight;
      wasAtEnd = atEnd(el);
    });
    const watchRows = () => {
      grown.disconnect();
      for (const row of el.children) grown.observe(row);
    };
    watchRows();
    const rows = new MutationObserver(watchRows);
    rows.observe(el, { childList: true });
    el.addEventListener("scroll", onScroll, { passive: true });
    return () => {
      el.removeEventListener("scroll", onScroll);
      rows.disconnect();
      grown.disconnect();
    };
  }, [scroller]);

  return useCallback(() => seen.current, []);
}
