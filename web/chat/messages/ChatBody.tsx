import { useCallback, useLayoutEffect, useRef, useState, type UIEvent } from "react";
import { logger } from "../../shared/utils/logger";
import { isDesktopScreen, isMobileScreen } from "../../shared/utils/screen";
import { useSessionStore } from "../../engine/session/session-state";
import { getCurrentMessages } from "../../engine/session/session-reads";
import { setHasUserScrolled } from "../../engine/session/session-writes";
import styles from "../chat.module.css";
import { CHAT_SCROLL_ID } from "../session-follow";
import { followEnd, latestWindow, MAX_SPAN, pageDown, pageUp, type MessageWindow } from "./message-window";
import { Messages } from "./Messages";
import { activeMessages } from "./select-message";
import { useFollowGrowth } from "./use-follow-growth";

export type ScrollPosition = "top" | "middle" | "bottom";

interface View {
  window: MessageWindow;
  position: ScrollPosition;
  count: number;
  /** The messages last appended were followed to the end. */
  followed: boolean;
}

const END_SLACK = isMobileScreen ? 4 : 10;

interface Anchor {
  id: string;
  offset: number;
}

// The first row in view and how far below the top of the view it starts.
function topRow(el: HTMLElement): Anchor | null {
  for (const row of el.querySelectorAll<HTMLElement>(":scope > div > [data-message-id]")) {
    if (row.offsetTop + row.offsetHeight > el.scrollTop) {
      return { id: row.dataset.messageId ?? "", offset: row.offsetTop - el.scrollTop };
    }
  }
  return null;
}

/** The scrolling message area: pages its window as the view nears either end. */
export function ChatBody() {
  const count = useSessionStore((s) => activeMessages(s)?.length ?? 0);
  // Cleared by a submit: what the user sends is drawn and scrolled to, wherever the view was.
  const followsSend = useSessionStore((s) => s.sessions[s.activeSessionIndex]?.hasUserScrolled === false);
  // A conversation opens on its newest messages, scrolled to the end.
  const [view, setView] = useState<View>(() => ({
    window: latestWindow(count),
    position: "bottom",
    count,
    followed: false,
  }));
  const drawnWindow = useRef(view.window);
  useLayoutEffect(() => {
    drawnWindow.current = view.window;
  }, [view.window]);

  // Follow rule, applied while rendering so a new message is drawn in the same pass.
  if (view.count !== count) {
    const follow = count > view.count && (view.position === "bottom" || followsSend);
    setView({ ...view, count, followed: follow, window: follow ? followEnd(view.window, count) : view.window });
  }

  const scroller = useRef<HTMLDivElement>(null);
  const anchor = useRef<Anchor | null>(null);
  const seenHeight = useFollowGrowth(scroller, view.position === "bottom");

  useLayoutEffect(() => {
    const el = scroller.current;
    if (el) el.scrollTop = el.scrollHeight;
  }, []);

  // A message appended while the view follows the end is scrolled to as soon as it is drawn, so a
  // scroll event still on its way from before it cannot read the view as left behind.
  useLayoutEffect(() => {
    const el = scroller.current;
    if (el && view.followed) el.scrollTop = el.scrollHeight;
  }, [view.count, view.followed]);

  // Rows too few to fill the view can never be scrolled: draw older ones until they do.
  useLayoutEffect(() => {
    const el = scroller.current;
    const w = view.window;
    if (!el || el.scrollHeight > el.clientHeight || w.start === 0 || w.end - w.start >= MAX_SPAN) return;
    setView((v) => (v.window === w ? { ...v, window: pageUp(w) } : v));
  }, [view.window, count]);

  // A page step adds or drops rows above the view: keep the row that was in view where it was,
  // also at the very top, where the browser's own anchoring does not act.
  useLayoutEffect(() => {
    const el = scroller.current;
    const a = anchor.current;
    anchor.current = null;
    if (!el || !a) return;
    const row = el.querySelector<HTMLElement>(`:scope > div > [data-message-id="${CSS.escape(a.id)}"]`);
    if (row) el.scrollTop = row.offsetTop - a.offset;
  }, [view.window]);

  const onScroll = useCallback(
    (e: UIEvent<HTMLDivElement>) => {
      const el = e.currentTarget;
      const t = el.scrollTop;
      const h = el.clientHeight;
      const H = el.scrollHeight;
      const nearTop = t <= h;
      const viewEnd = t + h;
      const nearEnd = viewEnd >= H - h;
      const total = getCurrentMessages()?.length ?? 0;
      // The event of the page's own scroll to the end can come after a message appended since
      // (a local answer whose code was still loading): measured against the height the view last
      // saw, it stays at the end instead of reading as the user scrolling away from it.
      const atEnd = viewEnd >= Math.min(H, seenHeight()) - END_SLACK;
      // The end of the drawn rows is the conversation's end only when no message follows them;
      // otherwise it is where the next page is drawn, or a jump to the end could go no further.
      if (atEnd && drawnWindow.current.end >= total) {
        setView((v) => (v.position === "bottom" ? v : { ...v, position: "bottom" }));
        return;
      }
      setHasUserScrolled(true);
      const inView = topRow(el);
      setView((v) => {
        let w = v.window;
        let position = v.position;
        if (nearTop) {
          const up = pageUp(w);
          if (up !== w) logger.debug("[Chat] pageUpAtom");
          w = up;
          position = "top";
        }
        if (nearEnd) {
          const down = pageDown(w, total);
          if (down !== w) logger.debug("[Chat] pageDownAtom");
          w = down;
        }
        if (!nearTop) position = "middle";
        if (w !== v.window) anchor.current = inView;
        return w === v.window && position === v.position ? v : { ...v, window: w, position };
      });
    },
    [seenHeight],
  );

  const onTouchStart = useCallback(() => {
    if (!isDesktopScreen) setHasUserScrolled(true);
  }, []);

  return (
    <div
      ref={scroller}
      id={CHAT_SCROLL_ID}
      className={styles["chat-body"]}
      onScroll={onScroll}
      onTouchStart={onTouchStart}
    >
      <Messages window={view.window} />
    </div>
  );
}
