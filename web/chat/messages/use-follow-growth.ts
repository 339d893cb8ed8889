import { useEffect, useRef, type RefObject } from "react";

const END_SLACK_PX = 10;

const atEnd = (el: HTMLElement) => el.scrollTop + el.clientHeight >= el.scrollHeight - END_SLACK_PX;

/**
 * When the view was at the end of the list and the user is following it, keeps it there as rows
 * grow after they were drawn (a diagram drawn well after the reply's last scroll to the bottom).
 * `seenHeightRef` is given the list's height as the last resize callback saw it, for the page's own reading
 * of scroll events.
 */
export function useFollowGrowth(scroller: RefObject<HTMLElement | null>, following: boolean, seenHeightRef: RefObject<number>): void {
  const follow = useRef(following);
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
    seenHeightRef.current = el.scrollHeight;
    let wasAtEnd = atEnd(el);
    const onScroll = () => {
      wasAtEnd = el.scrollTop + el.clientHeight >= Math.min(seenHeightRef.current, el.scrollHeight) - END_SLACK_PX;
    };
    const grown = new ResizeObserver(() => {
      if (wasAtEnd && follow.current && !atEnd(el)) el.scrollTop = el.scrollHeight;
      seenHeightRef.current = el.scrollHeight;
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
  }, [scroller, seenHeightRef]);
}
